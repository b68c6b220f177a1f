/*
 * Tests the functions that turn catalogue entries into typed commands, each compared as its list
 * of text pieces. ItemNumberOf reads an id as hexadecimal and gives a Number, None for blank text,
 * or Invalid with an error message. PictureNumberOf and ComposeCreate build on that reading. The
 * spawn, goto and NPC commands pass their stored texts through unchanged.
 */
#include <gtest/gtest.h>

#include "catalogues/CatalogueCommands.h"

namespace qmk::testing {
namespace {

using Pieces = std::vector<std::string>;

// For example "0EED" gives 14*256 + 14*16 + 13 = 3821, with lower case accepted. A sign or an
// inner blank makes the id Invalid, and the message quotes it after a '$'.
TEST(CatalogueCommands, ItemNumberIsTheHexadecimalText) {
    const struct {
        const char* id;
        ItemNumber::Kind kind;
        int value;
        const char* error;
    } cases[] = {
        {"0EED", ItemNumber::Kind::Number, 3821, ""},
        {"0eed", ItemNumber::Kind::Number, 3821, ""},
        {"FFFF", ItemNumber::Kind::Number, 65535, ""},
        {"1", ItemNumber::Kind::Number, 1, ""},
        {"", ItemNumber::Kind::None, 0, ""},
        {"  ", ItemNumber::Kind::None, 0, ""},
        {"ZZ9Q", ItemNumber::Kind::Invalid, 0, "'$ZZ9Q' is not a valid integer value"},
        {"-5", ItemNumber::Kind::Invalid, 0, "'$-5' is not a valid integer value"},
        {"0 1", ItemNumber::Kind::Invalid, 0, "'$0 1' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        const ItemNumber number = ItemNumberOf(c.id);
        EXPECT_EQ(number.kind, c.kind) << c.id;
        EXPECT_EQ(number.value, c.value) << c.id;
        EXPECT_EQ(number.error, c.error) << c.id;
    }
    EXPECT_EQ(PictureNumberOf("0EED"), 3821);
    // Blank text is a category, which shows item 1; invalid text gives no number at all.
    EXPECT_EQ(PictureNumberOf(""), 1) << "a category shows item 1";
    EXPECT_EQ(PictureNumberOf("ZZ9Q"), std::nullopt) << "nothing is drawn";
}

TEST(CatalogueCommands, CreateCommandsTypeTheNumberInDecimalAndTheAmount) {
    // "0F51" is 15*256 + 5*16 + 1 = 3921. The amount is passed on as typed.
    EXPECT_EQ(ComposeCreate(CreateKind::Create, "0EED", "1"), (Pieces{"create ", "3821", " ", "1"}));
    EXPECT_EQ(ComposeCreate(CreateKind::CreateAt, "0F51", "25"), (Pieces{"createat ", "3921", " ", "25"}));
    EXPECT_EQ(ComposeCreate(CreateKind::CreateStack, "0EED", "10000"),
              (Pieces{"createstack ", "3821", " ", "10000"}));

    // error starts non-empty so the next check shows a blank id clears it to "" instead of leaving
    // it.
    std::string error = "untouched";
    EXPECT_EQ(ComposeCreate(CreateKind::Create, "", "1", &error), std::nullopt) << "no item chosen";
    EXPECT_EQ(error, "") << "silently";
    EXPECT_EQ(ComposeCreate(CreateKind::Create, "ZZ9Q", "1", &error), std::nullopt);
    EXPECT_EQ(error, "'$ZZ9Q' is not a valid integer value");
}

TEST(CatalogueCommands, SpawnGotoAndNpcCommandsTypeTheStoredTexts) {
    EXPECT_EQ(ComposeSpawnItem("0EED"), (Pieces{"spawnitem ", "0EED"}));
    // spawnitem takes the id text as it is, with no hexadecimal check.
    EXPECT_EQ(ComposeSpawnItem("ZZ9Q"), (Pieces{"spawnitem ", "ZZ9Q"})) << "not converted";
    EXPECT_EQ(ComposeSpawnItem(""), (Pieces{"spawnitem ", ""}));
    EXPECT_EQ(ComposeGoto("512", "768", "5"), (Pieces{"goxyz ", "512", " ", "768", " ", "5"}));
    // Empty coordinates still give the blanks between the pieces.
    EXPECT_EQ(ComposeGoto("", "", ""), (Pieces{"goxyz ", "", " ", "", " ", ""})) << "nothing chosen: two blanks";
    EXPECT_EQ(ComposeCreateNpc("orc"), (Pieces{"createnpc ", "orc"}));
    EXPECT_EQ(ComposeSpawnNpc("orc"), (Pieces{"spawn ", "orc"}));
}

}  // namespace
}  // namespace qmk::testing
