/*
 * Tests the location catalogue parser through ParseText and the file reader. Lines begin with C, S
 * or L for categories, sub-categories and locations. ReadLocations parses a text and renders the
 * tree with CatalogueOutline, showing each record as Name|X|Y|Z, or as "filler" when all four
 * fields hold kLocationFiller. Grammar cases must parse without error. A coordinate that is not a
 * number stops the read at its line and keeps the nodes read before it.
 */
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "catalogues/LocationCatalogue.h"

namespace qmk::testing {
namespace {

// Everything one read produces, kept together so a test can check the result, the progress and the
// tree.
struct Read {
    LocationCatalogue catalogue;
    RecordingProgress progress;
    CatalogueReadResult result;
    std::string outline;
};

Read ReadLocations(const std::string& text) {
    Read read;
    read.result = ParseText(text, kLocationsCaption, ParseLocationCatalogue, read.progress, read.catalogue);
    // Sub-category records are recognised by kLocationFiller in all four fields; any other record
    // prints its fields joined by "|".
    read.outline = CatalogueOutline(read.catalogue, [](const LocationNodeData& r) {
        if (r.Name == kLocationFiller && r.X == kLocationFiller && r.Y == kLocationFiller && r.Z == kLocationFiller)
            return std::string("filler");
        return r.Name + "|" + r.X + "|" + r.Y + "|" + r.Z;
    });
    return read;
}

struct GrammarCase {
    const char* what;
    std::string text;
    std::string outline;
};

// Traces: with no comma, "100   200   3" is read by fixed columns as 100, 200 and 3 under an empty
// name. "$1F" reads as 31, and "y 07" keeps only its digits in its column, giving 7. Lowercase
// kind letters and "Cx" add nothing.
TEST(LocationCatalogue, GrammarCases) {
    const GrammarCase cases[] = {
        {"three levels; sub-categories hold the filler text in all four fields",
         "C=Towns\nS=Britain\nL=Market,512   768   5\n", "Towns\n  Britain [filler]\n    Market [Market|512|768|5]\n"},
        {"coordinates with a sign, a leading zero after a blank, in hexadecimal, negative; the separator "
         "columns may hold anything",
         "C=C\nS=S\nL=Odd,$1F  x+5   y 07\nL=Deep, 0010 0020   -5\n",
         "C\n  S [filler]\n    Odd [Odd|31|5|7]\n    Deep [Deep|10|20|-5]\n"},
        {"no comma: an empty name, the coordinates from body columns 1-5, 7-11 and 13-17",
         "C=C\nS=S\nL=100   200   3\n", "C\n  S [filler]\n     [|100|200|3]\n"},
        {"the name is trimmed and ends at the first comma; anything after Z's columns is ignored",
         "C=C\nS=S\nL   Moon Gate   ,1     2     3     and more\n", "C\n  S [filler]\n    Moon Gate [Moon Gate|1|2|3]\n"},
        {"kind letters are upper case only; a category needs the equals sign",
         "C=C\nl=1,1     1     1\nCx\nS=S\ns=no\nL=A,1     2     3\n", "C\n  S [filler]\n    A [A|1|2|3]\n"},
        {"lines without a parent are added at the root level",
         "S=Lonely\nL=Alone,1     2     3\n", "Lonely [filler]\n  Alone [Alone|1|2|3]\n"},
        {"a location before any sub-category", "L=Alone,1     2     3\nC=C\n", "Alone [Alone|1|2|3]\nC\n"},
    };
    for (const GrammarCase& c : cases) {
        const Read read = ReadLocations(c.text);
        EXPECT_TRUE(read.result.ok()) << c.what << ": " << read.result.error;
        EXPECT_EQ(read.outline, c.outline) << c.what;
    }
}

struct BadCase {
    const char* what;
    std::string line;
    std::string error;
};

TEST(LocationCatalogue, ACoordinateThatIsNotANumberEndsTheReadAtItsLine) {
    const BadCase cases[] = {
        {"a word", "L=Market,abc   768   5", "'abc' is not a valid integer value"},
        {"a name with a comma shifts the columns", "L=Inn, North,512   768   5", "'Nort' is not a valid integer value"},
        {"an empty Z", "L=Short,512   768", "'' is not a valid integer value"},
        {"a blank inside a column", "L=Gap,1 2   768   5", "'1 2' is not a valid integer value"},
        {"a sign without digits", "L=Sign,+     2     3", "'+' is not a valid integer value"},
    };
    for (const BadCase& c : cases) {
        const Read read = ReadLocations("C=Towns\nS=Britain\nL=First,1     2     3\n" + c.line + "\nL=Never,4     5     6\n");
        EXPECT_EQ(read.result.status, CatalogueReadResult::Status::BadLine) << c.what;
        EXPECT_EQ(read.result.error, c.error) << c.what;
        // Line numbers count from 1.
        EXPECT_EQ(read.result.line, 4u) << c.what;
        EXPECT_EQ(read.outline, "Towns\n  Britain [filler]\n    First [First|1|2|3]\n")
            << c.what << ": the nodes before the bad line stay";
        EXPECT_EQ(read.progress.steps, 1) << c.what;
    }
}

// The maximum is the file's 10 lines, but steps count only its 4 locations; the 9 tree nodes
// include categories and sub-categories.
TEST(LocationCatalogue, FileReadCountsLinesAndStepsPerLocation) {
    LocationCatalogue catalogue;
    RecordingProgress progress;
    const CatalogueReadResult result =
        ReadLocationCatalogueFile(QMK_TEST_DATA_DIR "/catalogues/location.txt", progress, catalogue);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(progress.captions, std::vector<std::string>{"Loading LOCATION.TXT"});
    EXPECT_EQ(progress.maximum, 10);
    EXPECT_EQ(progress.steps, 4);
    EXPECT_EQ(catalogue.tree.size(), 9u);
}

}  // namespace
}  // namespace qmk::testing
