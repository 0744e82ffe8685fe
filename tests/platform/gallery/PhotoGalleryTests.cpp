// The desktop gallery: PNG files in <pictures>/album, safe names, failures
// reported as false, and the XDG pictures folder lookup.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "platform/gallery/PhotoGallery.h"
#include "platform/gallery/PicturesFolder.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using platform::PhotoGallery;

// Saves pictures into a temporary folder and reads the files back, then checks how the pictures
// folder is looked up. ScopedEnv points XDG_PICTURES_DIR at that folder, so the saves stay out of
// the user's own pictures. A save reports through a callback that Outcome records, and the tests
// read the record straight after the call, so they rely on the callback having run before the save
// returns.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets (or with nullopt unsets) an environment variable for the object's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied before the change, because setenv may invalidate the pointer that getenv
        // returned. A variable that was unset leaves old_ empty, which differs from one set to an
        // empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // Restores the earlier value or the earlier absence. Nested objects for one name undo their
    // changes in reverse order.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, at the end of its own lifetime.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not owned, so the text has to outlive the object; the callers here pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Starts out as a failure, so a save that never calls back is not taken for a success. When it is
// reused, calls adds up while success and message hold the latest save.
struct Outcome {
    int calls = 0;
    bool success = false;
    std::string message;
    PhotoGallery::Callback Callback() {
        // Captures this, so the Outcome has to stay in place until the save has called back.
        return [this](bool ok, const std::string& text) {
            ++calls;
            success = ok;
            message = text;
        };
    }
};

class PhotoGalleryTest : public ::testing::Test {
protected:
    test::TempFolder pictures_{"pictures"};
    // Declared after pictures_, whose path it needs; on destruction the variable is restored
    // before the folder object goes.
    ScopedEnv env_{"XDG_PICTURES_DIR", pictures_.Path().string()};
    std::filesystem::path Album() const { return pictures_ / "album"; }
};

TEST_F(PhotoGalleryTest, SurfaceIsSavedAsPngInTheAlbum) {
    // The sides differ, so swapped width and height would show when the file is read back.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 12, 9, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
    Outcome outcome;
    PhotoGallery::SaveSurface(surface, "cat_01", "photo_7", outcome.Callback());
    // The save leaves the surface to its caller, who frees it here.
    SDL_FreeSurface(surface);

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success) << outcome.message;
    const auto file = Album() / "cat_01.png";
    // On success the message is the path of the saved file.
    EXPECT_EQ(outcome.message, file.string());
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 12);
    EXPECT_EQ(back->h, 9);
    SDL_FreeSurface(back);
    // Counts the entries of the album: a file left beside the PNG would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Album()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
}

TEST_F(PhotoGalleryTest, TextureIsSavedWithItsPixels) {
    const std::string png = test::MakePicture(6, 4, 250, 10, 20);
    auto texture = engine::Texture::FromMemory(png.data(), png.size(), "red");
    ASSERT_TRUE(texture);
    Outcome outcome;
    PhotoGallery::SaveTexture(*texture, "red", "f", outcome.Callback());
    ASSERT_TRUE(outcome.success) << outcome.message;
    SDL_Surface* back = IMG_Load((Album() / "red.png").c_str());
    ASSERT_TRUE(back);
    // IMG_Load picks the pixel format itself. RGBA32 fixes the byte order in memory, so pixel[0]
    // is red, pixel[1] green and pixel[2] blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(pixel[0], 250);
    EXPECT_EQ(pixel[1], 10);
    EXPECT_EQ(pixel[2], 20);
    EXPECT_EQ(rgba->w, 6);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
}

TEST_F(PhotoGalleryTest, UnsafeNamesFallBack) {
    struct Case {
        std::string name;
        std::string fallback;
        std::string expected;
    };
    // A refused name is replaced whole, not trimmed: "x.png" gives photo_1 and not x. In the last
    // row the fallback is refused as well, which leaves the fixed name "photo".
    const Case cases[] = {
        {"Photo-2_b", "photo_1", "Photo-2_b"},
        {"../evil", "photo_1", "photo_1"},
        {"a b", "photo_1", "photo_1"},
        {"x.png", "photo_1", "photo_1"},
        {"", "photo_1", "photo_1"},
        {"/etc/passwd", "../also bad", "photo"},
    };
    for (const auto& c : cases) EXPECT_EQ(PhotoGallery::SafeBaseName(c.name, c.fallback), c.expected) << c.name;

    Outcome outcome;
    PhotoGallery::SaveEncoded(test::MakePicture(3, 3, 1, 2, 3), "../../escape", "photo_42", outcome.Callback());
    EXPECT_TRUE(outcome.success) << outcome.message;
    EXPECT_TRUE(std::filesystem::exists(Album() / "photo_42.png"));
    // Seen from the album, "../.." leads to the folder above pictures_, so that is where
    // escape.png would have landed.
    EXPECT_FALSE(std::filesystem::exists(pictures_.Path().parent_path() / "escape.png"));
}

TEST_F(PhotoGalleryTest, EncodedBytesArePngOnDisk) {
    const std::string png = test::MakePicture(4, 4, 9, 9, 9);
    Outcome outcome;
    PhotoGallery::SaveEncoded(png, "as_png", "f", outcome.Callback());
    ASSERT_TRUE(outcome.success) << outcome.message;
    // PNG input reaches the disk byte for byte.
    EXPECT_EQ(ReadAll(Album() / "as_png.png"), png);

    PhotoGallery::SaveEncoded(test::MakePicture(5, 2, 9, 9, 9, false), "from_bmp", "f", outcome.Callback());
    ASSERT_TRUE(outcome.success) << outcome.message;
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(ReadAll(Album() / "from_bmp.png").substr(1, 3), "PNG");

    // Saving again under the same name replaces the photo.
    PhotoGallery::SaveEncoded(test::MakePicture(6, 6, 1, 1, 1), "as_png", "f", outcome.Callback());
    // png still holds the first picture's bytes, so a difference shows that the file was replaced.
    EXPECT_NE(ReadAll(Album() / "as_png.png"), png);
}

TEST_F(PhotoGalleryTest, EncodeAndWriteFailuresReportFalse) {
    // Even without a picture the callback runs once, so a caller waiting for it gets an answer.
    Outcome noSurface;
    PhotoGallery::SaveSurface(nullptr, "a", "b", noSurface.Callback());
    EXPECT_EQ(noSurface.calls, 1);
    EXPECT_FALSE(noSurface.success);

    Outcome garbage;
    PhotoGallery::SaveEncoded("definitely not a picture", "a", "b", garbage.Callback());
    EXPECT_EQ(garbage.calls, 1);
    EXPECT_FALSE(garbage.success);

    // The album cannot be made: a file stands where its folder should be.
    std::ofstream(Album()) << "in the way";
    Outcome blocked;
    PhotoGallery::SaveEncoded(test::MakePicture(2, 2, 0, 0, 0), "a", "b", blocked.Callback());
    EXPECT_EQ(blocked.calls, 1);
    EXPECT_FALSE(blocked.success);
}

TEST(PicturesFolder, UserDirsFileIsParsed) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_PICTURES_DIR=\"/data/pics\"\r\n", "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/My\\ Pics\"", "/home/u/My Pics"},
        {"XDG_PICTURES_DIR=\"relative/pics\"\n", ""},
        {"XDG_PICTURES_DIR=$HOME/unquoted\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ParseUserDirsPictures(c.text, "/home/u").string(), c.expected) << c.text;
    }
}

TEST(PicturesFolder, EnvironmentThenUserDirsThenHome) {
    test::TempFolder home("home");
    ScopedEnv homeEnv("HOME", home.Path().string());
    // Unset, so that the lookup goes to .config under the temporary home and not to a folder set
    // on the machine.
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    {
        ScopedEnv direct("XDG_PICTURES_DIR", "/somewhere/pictures");
        // This folder is never created: the variable's value is returned whether or not it exists.
        EXPECT_EQ(platform::UserPicturesFolder(), "/somewhere/pictures");
    }
    // Stays unset to the end of the test; a value from the surrounding environment would win over
    // the two later steps.
    ScopedEnv direct("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(platform::UserPicturesFolder(), home / "Pictures");
    std::filesystem::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    // The same call gave Pictures a moment ago, so the file is looked up anew and the earlier
    // result is not kept.
    EXPECT_EQ(platform::UserPicturesFolder(), home / "Fotos");
}

}  // namespace
