// Paths as texts: their last name, their folder and joining a name to a folder.

#include <gtest/gtest.h>

#include <string>

#include "platform/Paths.h"

namespace validador::platform {
namespace {

struct PathCase {
  const char* path;
  const char* folder;
  const char* name;
};

// Paths written with '/', which every system takes.
class PathParts : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathParts, FolderAndLastName) {
  EXPECT_EQ(FolderOf(GetParam().path), GetParam().folder);
  EXPECT_EQ(FileNameOf(GetParam().path), GetParam().name);
}

// A bare name has folder "." while a file at the root keeps "/"; a trailing slash gives an empty
// name; names outside ASCII come through byte for byte.
INSTANTIATE_TEST_SUITE_P(Slashes, PathParts,
                         ::testing::Values(PathCase{"/dados/entrega/A.txt", "/dados/entrega", "A.txt"},
                                           PathCase{"entrega/A.txt", "entrega", "A.txt"},
                                           PathCase{"A.txt", ".", "A.txt"}, PathCase{"/A.txt", "/", "A.txt"},
                                           PathCase{"entrega/", "entrega", ""},
                                           PathCase{"Entrega Łódź/ação.txt", "Entrega Łódź", "ação.txt"}));

TEST(JoinedPath, OneSeparatorBetweenFolderAndName) {
  // kPathSeparator is the system's own, so the expected text differs between systems.
  EXPECT_EQ(JoinedPath("entrega", "A.txt"), std::string("entrega") + kPathSeparator + "A.txt");
  // A folder that already ends in '/' gets no second separator; "/" joins to "/A.txt".
  EXPECT_EQ(JoinedPath("entrega/", "A.txt"), "entrega/A.txt");
  EXPECT_EQ(JoinedPath("/", "A.txt"), "/A.txt");
  EXPECT_TRUE(IsPathSeparator('/'));
  EXPECT_TRUE(IsPathSeparator(kPathSeparator));
  // ':' is refused here, though Windows drive names contain it.
  EXPECT_FALSE(IsPathSeparator(':'));
}

}  // namespace
}  // namespace validador::platform
