// The sanitised build's test bodies without the undefined-behaviour checks of
// their own statements. A test body is GoogleTest's expanded checks (each one
// a handful of temporaries and member calls, every one of them checked for a
// null or misaligned object and its dynamic type), a tenth of a batch's
// compile time there and none of it the game's code. Everything a body calls
// keeps every check: the game's functions, inline ones too (at -O0 each is a
// function of its own, built with the checks), the test helpers and the
// lambdas a body holds; and the address checks stay on in the bodies, so a
// game function that writes past a test's buffer or into a test's finished
// scope is still caught.
//
// Each test macro declares and defines its body as TestBody: the name carries
// the attribute with it. Included after GoogleTest (the test program's
// precompiled headers, or -include after them).
#pragma once

#include <gtest/gtest.h>

#define TestBody TestBody [[gnu::no_sanitize("undefined")]]
