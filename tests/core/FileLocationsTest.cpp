#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/FileLocations.h"

namespace qmk {
namespace {

namespace fs = std::filesystem;

TEST(FileLocations, ACatalogueComesFromTheFirstDirectoryThatHasIt) {
    const fs::path root = fs::path(::testing::TempDir()) / "qmk-file-locations";
    fs::remove_all(root);
    fs::create_directories(root / "own");
    fs::create_directories(root / "shipped");
    std::ofstream(root / "shipped" / "items.txt") << "G=Shipped\n";
    std::ofstream(root / "shipped" / "npcs.txt") << "C=Shipped\n";
    std::ofstream(root / "own" / "npcs.txt") << "C=Own\n";
    fs::create_directories(root / "own" / "location.txt");  // a directory of that name is no file

    FileLocations files;
    files.catalogueDirs = {(root / "own").string(), (root / "shipped").string()};
    struct Case {
        const char* name;
        fs::path expected;
    };
    const Case cases[] = {
        {"npcs.txt", root / "own" / "npcs.txt"},
        {"items.txt", root / "shipped" / "items.txt"},
        {"location.txt", root / "own" / "location.txt"},  // found nowhere: named in the user's directory
    };
    for (const Case& c : cases) EXPECT_EQ(fs::path(files.catalogueFile(c.name)), c.expected) << c.name;

    FileLocations bare;  // the current directory alone: the bare name, as before
    EXPECT_EQ(bare.catalogueFile("items.txt"), "items.txt");
}

}  // namespace
}  // namespace qmk
