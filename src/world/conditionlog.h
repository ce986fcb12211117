// The log of the changes to the players' conditions (Player_Conditions, in
// world/players.h), kept as the digests' changes are: a pass that keeps
// something worked out from the conditions follows just the players whose
// condition changed since it last looked.
#pragma once

#include <cstdint>

// A count that goes up whenever a condition Player_Conditions answers may
// have changed (rebuilt, or a setter changed one): while it stands, they read
// as they did.
uint64_t Player_ConditionChanges();
// The player whose condition the change numbered `change` changed (the count
// stood at that number right after it); -1 when that change rebuilt them all
// or is too long ago to be kept.
int16_t Player_ConditionChangeOf(uint64_t change);
