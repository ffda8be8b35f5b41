// Shared pictures: copies share pixels, the last owner frees them, and
// assignment in any combination (itself, empty, full) leaves sound images.
#include <gtest/gtest.h>

#include "rgb_image.h"

TEST(RgbImage, CopiesShareOnePictureAndCountTheirOwners) {
    RgbImage a(3, 2);
    a.pixels[5] = Color(1, 2, 3);
    {
        RgbImage b(a);
        RgbImage c;
        c = b;
        EXPECT_EQ(a.Owners(), 3);
        EXPECT_EQ(c.pixels, a.pixels);
        EXPECT_EQ(c.width, 3);
        EXPECT_EQ(c.height, 2);
        EXPECT_EQ(c.pixels[5], Color(1, 2, 3));
    }
    EXPECT_EQ(a.Owners(), 1);
}

TEST(RgbImage, TheLastCopyFreesThePicturesWhateverTheOrder) {
    // Under AddressSanitizer a double free or a leak here fails the run.
    for (int order = 0; order < 3; ++order) {
        auto* a = new RgbImage(4, 4);
        auto* b = new RgbImage(*a);
        auto* c = new RgbImage(*b);
        RgbImage* all[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) delete all[(i + order) % 3];
    }
}

TEST(RgbImage, SelfAssignmentKeepsThePicture) {
    RgbImage a(2, 2);
    a.pixels[3] = Color(9, 9, 9);
    RgbImage& same = a;
    a = same;
    EXPECT_EQ(a.Owners(), 1);
    EXPECT_EQ(a.pixels[3], Color(9, 9, 9));
    RgbImage b(a);
    a = b;  // another copy of the same picture
    EXPECT_EQ(a.Owners(), 2);
}

TEST(RgbImage, AssigningAnEmptyImageReleasesAndEmpties) {
    RgbImage full(5, 5);
    RgbImage other(full);
    RgbImage empty;
    full = empty;
    EXPECT_TRUE(full.Empty());
    EXPECT_EQ(full.pixels, nullptr);
    EXPECT_EQ(full.width, 0);
    EXPECT_EQ(other.Owners(), 1);
    RgbImage copyOfEmpty(empty);
    EXPECT_TRUE(copyOfEmpty.Empty());
    EXPECT_EQ(copyOfEmpty.pixels, nullptr);
}

TEST(RgbImage, TakesOwnershipOfGivenPixels) {
    Color* pixels = new Color[6];
    RgbImage a(3, 2, pixels);
    EXPECT_EQ(a.pixels, pixels);
    EXPECT_EQ(a.Owners(), 1);
}
