/*
 * Tests the text helpers used when reading and writing values. ParseInt32 is a strict decimal and
 * hex parser, and the StrToInt functions build on it after dropping the process-wide thousands
 * separator. IntToStrSafe formats numbers, and the cutting, replacing and trimming helpers work on
 * plain bytes. The fixture reads the separator when it is constructed and restores it in TearDown,
 * so a test may set any separator without affecting later tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {
namespace {

using namespace std::string_literals;

// The thousands separator is process-wide; every test that depends on it sets its own and puts the
// previous one back, so the order the tests run in does not matter.
class TextHelpers : public ::testing::Test {
protected:
    void TearDown() override { SetThousandsSeparator(saved_); }
    // This initializer runs when the fixture is built, before the test body changes the separator.
    std::optional<char> saved_ = ThousandsSeparator();
};

TEST_F(TextHelpers, ParseInt32AcceptsDecimalAndHexAndRejectsEverythingElse) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> expected;
    };
    // One run of leading spaces is allowed, a sign only on decimal text, and any trailing
    // character rejects the input. "$", "x", "X", "0x" and "0X" start hex of at most eight digits,
    // read as a 32-bit pattern, so "$FFFFFFFF" is -1 and "$80000000" is INT32_MIN. Decimal outside
    // the int32 range gives nullopt.
    const Case cases[] = {
        {"0", 0},
        {"123", 123},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"000000000000012", 12},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"$1F", 31},
        {"$ff", 255},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X1a", 26},
        {"  $7fffffff", INT32_MAX},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$00000001", 1},
        {"$000000001", std::nullopt},  // nine digits, even though the value would fit
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"00x10", std::nullopt},
        {"0x-1", std::nullopt},
        {"$1G", std::nullopt},
        {"-$1F", std::nullopt},
        {"+0x10", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"\t12", std::nullopt},  // only the blank is skipped
        {"1,000", std::nullopt},
        {"1.5", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(ParseInt32(c.text), c.expected);
    }
}

TEST_F(TextHelpers, StrToIntNoSeparatorsDropsTheLocaleSeparatorOnly) {
    struct Case {
        std::optional<char> separator;
        std::string text;
        std::int32_t expected;
    };
    // Every copy of the current separator is removed, wherever it sits, before parsing. Any other
    // grouping character stays and makes the parse fail, which gives 0, as does overflow such as
    // "99,999,999,999".
    const Case cases[] = {
        {',', "1,000", 1000},
        {',', "1,000,000", 1000000},
        {',', ",1,2,3,", 123},
        {',', "-2,147,483,648", INT32_MIN},
        {',', "1.000", 0},
        {',', "$1F", 31},
        {',', "0x10", 16},
        {',', "abc", 0},
        {',', "", 0},
        {',', "99,999,999,999", 0},
        {'.', "1.000", 1000},
        {'.', "1,000", 0},
        {'\xA0',
         "1\xA0"
         "000",
         1000},  // no-break space, as French locales have it in Latin-1
        {std::nullopt, "1,000", 0},
        {std::nullopt, "1000", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("separator " + (c.separator ? std::string(1, *c.separator) : "none"s) + ", text \"" +
                     c.text + "\"");
        SetThousandsSeparator(c.separator);
        EXPECT_EQ(StrToIntNoSeparators(c.text), c.expected);
    }
}

TEST_F(TextHelpers, StrToIntOrZeroIsZeroForBlankAndTrailingBlanks) {
    SetThousandsSeparator(',');
    struct Case {
        std::string text;
        std::int32_t expected;
    };
    // Trailing blanks and control characters make the parse fail, so "12 " and "12\r" give 0. With
    // ',' as the separator, "1,000" still gives 1000.
    const Case cases[] = {
        {"", 0},     {"   ", 0},  {"\t\r\n\x01", 0}, {"abc", 0},      {" 12", 12}, {"12 ", 0},
        {"12\r", 0}, {"\t12", 0}, {"-5", -5},        {"1,000", 1000}, {"$10", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(StrToIntOrZero(c.text), c.expected);
    }
}

TEST_F(TextHelpers, IntToStrSafeNeverGroupsDigits) {
    // The separator is set only to show that formatting ignores it.
    SetThousandsSeparator(',');
    EXPECT_EQ(IntToStrSafe(0), "0");
    EXPECT_EQ(IntToStrSafe(1234567), "1234567");
    EXPECT_EQ(IntToStrSafe(-1), "-1");
    EXPECT_EQ(IntToStrSafe(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToStrSafe(INT32_MAX), "2147483647");
}

TEST_F(TextHelpers, CuttingReplacingAndDeleting) {
    SetThousandsSeparator(',');
    struct Case {
        const char* call;
        std::string actual;
        std::string expected;
    };
    // The calls run while this array is built, so the ',' separator set above is already in force
    // for DeleteThousandSeparators. Negative counts and positions act as 0, and counts past the
    // end stop at the end. TextBeforeChar gives "" when the character is missing or comes first.
    // ToUpperAscii changes only a to z, leaving punctuation and bytes above 127 as they are.
    const Case cases[] = {
        {"LeftChars(abc, 0)", LeftChars("abc", 0), ""},
        {"LeftChars(abc, -1)", LeftChars("abc", -1), ""},
        {"LeftChars(abc, 2)", LeftChars("abc", 2), "ab"},
        {"LeftChars(abc, 3)", LeftChars("abc", 3), "abc"},
        {"LeftChars(abc, 99)", LeftChars("abc", 99), "abc"},
        {"TextBeforeChar(=abc)", TextBeforeChar("=abc", '='), ""},
        {"TextBeforeChar(=a=b)", TextBeforeChar("=a=b", '='), ""},
        {"TextBeforeChar(abc)", TextBeforeChar("abc", '='), ""},
        {"TextBeforeChar(UODIR=)", TextBeforeChar("UODIR=", '='), "UODIR"},
        {"TextBeforeChar(a=b=c)", TextBeforeChar("a=b=c", '='), "a"},
        {"TextBeforeChar(empty)", TextBeforeChar("", '='), ""},
        {"TextAfterPos(abc, 0)", TextAfterPos("abc", 0), "abc"},
        {"TextAfterPos(abc, -2)", TextAfterPos("abc", -2), "abc"},
        {"TextAfterPos(abc, 1)", TextAfterPos("abc", 1), "bc"},
        {"TextAfterPos(abc, 3)", TextAfterPos("abc", 3), ""},
        {"TextAfterPos(abc, 4)", TextAfterPos("abc", 4), ""},
        {"TextAfterChar(UODIR=)", TextAfterChar("UODIR=", '='), ""},
        {"TextAfterChar(a=b=c)", TextAfterChar("a=b=c", '='), "b=c"},
        {"TextAfterChar(=x)", TextAfterChar("=x", '='), "x"},
        {"TextAfterChar(abc)", TextAfterChar("abc", '='), ""},
        {"ReplaceChar(tabs)", ReplaceChar("a\tb\t", '\t', ' '), "a b "},
        {"ReplaceChar(same)", ReplaceChar("a\tb", '\t', '\t'), "a\tb"},
        {"ReplaceChar(8-bit)", ReplaceChar("\xE9x\xE9", '\xE9', 'e'), "exe"},
        {"ReplaceChar(NUL)", ReplaceChar("a\0b"s, '\0', '_'), "a_b"},
        {"DeleteChar(blanks)", DeleteChar("a b  c ", ' '), "abc"},
        {"DeleteChar(only c)", DeleteChar("xxx", 'x'), ""},
        {"DeleteChar(absent)", DeleteChar("abc", 'x'), "abc"},
        {"DeleteThousandSeparators", DeleteThousandSeparators("1,2.3,"), "12.3"},
        {"ToUpperAscii", ToUpperAscii("abz AZ09 `{@[ \xE9\xFF"), "ABZ AZ09 `{@[ \xE9\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.call;
    }
}

TEST(TrimHelpers, RemovesOnlyBlanksAndStopsAtNul) {
    struct Case {
        std::string text;
        std::string both, left, right;
    };
    // Only the space character is trimmed; tab, CR and LF stay. Text from the first NUL onward is
    // dropped before trimming, so " a \0 b " trims to "a" and "\0 a" to "".
    const Case cases[] = {
        {"", "", "", ""},
        {"    ", "", "", ""},
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" a\r\n", "a\r\n", "a\r\n", " a\r\n"},
        {" a \0 b "s, "a", "a ", " a"},
        {"\0 a"s, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(TrimBoth(c.text), c.both);
        EXPECT_EQ(TrimLeftSpaces(c.text), c.left);
        EXPECT_EQ(TrimRightSpaces(c.text), c.right);
    }
}

}  // namespace
}  // namespace qmk
