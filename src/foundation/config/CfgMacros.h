#pragma once

// CFG_FOR_EACH(macro, T, a, b, c) expands to macro(T, a) macro(T, b) macro(T, c)
// (up to 256 items), for the field and enumeration name tables.
#define CFG_PARENS ()
#define CFG_EXPAND(...) CFG_EXPAND4(CFG_EXPAND4(CFG_EXPAND4(CFG_EXPAND4(__VA_ARGS__))))
#define CFG_EXPAND4(...) CFG_EXPAND3(CFG_EXPAND3(CFG_EXPAND3(CFG_EXPAND3(__VA_ARGS__))))
#define CFG_EXPAND3(...) CFG_EXPAND2(CFG_EXPAND2(CFG_EXPAND2(CFG_EXPAND2(__VA_ARGS__))))
#define CFG_EXPAND2(...) CFG_EXPAND1(CFG_EXPAND1(CFG_EXPAND1(CFG_EXPAND1(__VA_ARGS__))))
#define CFG_EXPAND1(...) __VA_ARGS__
#define CFG_FOR_EACH(macro, T, ...) __VA_OPT__(CFG_EXPAND(CFG_FOR_EACH_HELPER(macro, T, __VA_ARGS__)))
#define CFG_FOR_EACH_HELPER(macro, T, a1, ...) \
    macro(T, a1) __VA_OPT__(CFG_FOR_EACH_AGAIN CFG_PARENS(macro, T, __VA_ARGS__))
#define CFG_FOR_EACH_AGAIN() CFG_FOR_EACH_HELPER
