// The message boxes the menus showed, as the menu primitives' log of calls
// keeps them.
#pragma once

#include <string>

#include "menus/system/menu_primitives.h"

namespace menutest {

// How many message boxes showed this text.
inline int CountMessages(const std::string& text) {
  int n = 0;
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == "DoMessageBox" && call.text == text) ++n;
  return n;
}

}  // namespace menutest
