// Where a picture is loaded from: the path is followed as a save follows it.
// In a folder anyone may write in but only owners may rename in (mode 1777, as
// /tmp), a symbolic link is followed only if it is the loading user's own or
// the folder owner's, at the name, at each link of a chain and in the folders
// on the way, whether or not the kernel guards such links too.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

const std::vector<Color> kPicture = {Red, Green, Blue};
// The loading user (nobody), the sticky folder's owner (daemon) and a third
// user (bin) whose links lead anywhere.
const uid_t kLoader = 65534, kFolderOwner = 1, kThirdUser = 2;

struct LoadPlaceCase {
    const char* name;
    // Makes the files in the test's folder; returns the name to load, or "".
    std::string (*make)(const std::string& dir);
    const char* outcome;  // FILE stands for the name loaded
};
void PrintTo(const LoadPlaceCase& c, std::ostream* os) { *os << c.name; }

std::string Sticky(const std::string& dir) {
    std::string folder = dir + "sticky";
    mkdir(folder.c_str(), 0755);
    if (chmod(folder.c_str(), 01777) != 0 || chown(folder.c_str(), kFolderOwner, kFolderOwner) != 0) return "";
    return folder;
}
// A picture anyone may read at `file`.
bool MakePicture(const std::string& file) {
    return SaveColorImage(file.c_str(), kPicture.data(), 3, 1) && chmod(file.c_str(), 0644) == 0;
}
// `owner`'s link at `at`, to `target`.
bool MakeLink(const std::string& target, const std::string& at, uid_t owner) {
    return symlink(target.c_str(), at.c_str()) == 0 && lchown(at.c_str(), owner, owner) == 0;
}
// The sticky folder's picture, through `owner`'s link in that folder.
std::string LinkToAPicture(const std::string& dir, uid_t owner) {
    std::string sticky = Sticky(dir);
    if (sticky.empty() || !MakePicture(sticky + "/p.png") || !MakeLink("p.png", sticky + "/f.png", owner)) return "";
    return sticky + "/f.png";
}
// x.png in a folder beside the sticky one, through `owner`'s link "dirlink" to that folder.
std::string ThroughAFolderLink(const std::string& dir, uid_t owner) {
    std::string sticky = Sticky(dir), pictures = dir + "pictures";
    if (sticky.empty() || mkdir(pictures.c_str(), 0755) != 0 || !MakePicture(pictures + "/x.png") ||
        !MakeLink(pictures, sticky + "/dirlink", owner))
        return "";
    return sticky + "/dirlink/x.png";
}

std::string OthersLink(const std::string& dir) { return LinkToAPicture(dir, kThirdUser); }
std::string OwnLink(const std::string& dir) { return LinkToAPicture(dir, kLoader); }
std::string FolderOwnersLink(const std::string& dir) { return LinkToAPicture(dir, kFolderOwner); }
// The loader's own link "f.png", leading on to `owner`'s link "d" to the picture.
std::string OwnLinkOnTo(const std::string& dir, uid_t owner) {
    std::string sticky = Sticky(dir);
    if (sticky.empty() || !MakePicture(sticky + "/p.png") || !MakeLink("p.png", sticky + "/d", owner) ||
        !MakeLink("d", sticky + "/f.png", kLoader))
        return "";
    return sticky + "/f.png";
}
std::string OwnLinkOnToOthersLink(const std::string& dir) { return OwnLinkOnTo(dir, kThirdUser); }
std::string OwnLinkOnToFolderOwnersLink(const std::string& dir) { return OwnLinkOnTo(dir, kFolderOwner); }
std::string OthersFolderLink(const std::string& dir) { return ThroughAFolderLink(dir, kThirdUser); }
std::string FolderOwnersFolderLink(const std::string& dir) { return ThroughAFolderLink(dir, kFolderOwner); }
// Another user's link in a folder only its owner may write in.
std::string OthersLinkInAPlainFolder(const std::string& dir) {
    if (!MakePicture(dir + "p.png") || !MakeLink("p.png", dir + "f.png", kThirdUser)) return "";
    return dir + "f.png";
}
// The picture through the link of the process file system to a descriptor
// open on it (inherited by the loading child).
std::string DescriptorOpenOnThePicture(const std::string& dir) {
    if (!MakePicture(dir + "p.png")) return "";
    int fd = open((dir + "p.png").c_str(), O_RDONLY);
    return fd < 0 ? "" : "/dev/fd/" + std::to_string(fd);
}

class LoadPlaces : public ::testing::TestWithParam<LoadPlaceCase> {};

TEST_P(LoadPlaces, ALinkIsFollowedOnlyWhereTheRuleOnStickyFoldersAllows) {
    const LoadPlaceCase& c = GetParam();
    if (getuid() != 0) GTEST_SKIP() << "only root can make the links of other users";
    TempDir dir;
    ASSERT_EQ(chmod(dir.File("").c_str(), 0755), 0);
    std::string file = c.make(dir.File(""));
    ASSERT_FALSE(file.empty());
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    guard.asOtherUser = true;
    std::string outcome = unit_support::ReadInChild(
        [&] {
            Color* rgb = nullptr;
            int w = 0, h = 0;
            testing::internal::CaptureStderr();
            bool ok = LoadColorImage(file.c_str(), rgb, w, h);
            std::string err = testing::internal::GetCapturedStderr();
            if (!ok) return "failed: " + err.substr(0, err.find('\n'));
            bool same = std::vector<Color>(rgb, rgb + size_t(w) * h) == kPicture;
            delete[] rgb;
            return std::string(same ? "the picture" : "another picture");
        },
        guard);
    // A descriptor opened for the child is the test's to close.
    if (file.rfind("/dev/fd/", 0) == 0) close(std::stoi(file.substr(8)));
    std::string expected = c.outcome;
    for (size_t at; (at = expected.find("FILE")) != std::string::npos;) expected.replace(at, 4, file);
    EXPECT_EQ(outcome, expected);
}

const char* const kRefused = "failed: Caught exception: unable to open image `FILE': Permission denied";

INSTANTIATE_TEST_SUITE_P(
    Places, LoadPlaces,
    ::testing::Values(
        // Another user's link in the sticky folder: at the name, in a chain, on the way to the folder.
        LoadPlaceCase{"others_link", OthersLink, kRefused},
        LoadPlaceCase{"own_link_on_to_others_link", OwnLinkOnToOthersLink, kRefused},
        LoadPlaceCase{"through_others_folder_link", OthersFolderLink, kRefused},
        // The loader's own links and the folder owner's are followed; so is
        // anyone's link in a folder only its owner may write in.
        LoadPlaceCase{"own_link", OwnLink, "the picture"},
        LoadPlaceCase{"folder_owners_link", FolderOwnersLink, "the picture"},
        LoadPlaceCase{"own_link_on_to_folder_owners_link", OwnLinkOnToFolderOwnersLink, "the picture"},
        LoadPlaceCase{"through_folder_owners_folder_link", FolderOwnersFolderLink, "the picture"},
        LoadPlaceCase{"others_link_in_a_plain_folder", OthersLinkInAPlainFolder, "the picture"},
        // The kernel's links to descriptors lead where the descriptor is open.
        LoadPlaceCase{"descriptor_open_on_the_picture", DescriptorOpenOnThePicture, "the picture"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
