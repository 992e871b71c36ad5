#pragma once
// Reading a picture file for the bundle: it must decode, its pixel size is recorded, and the
// file's own bytes are kept so that nothing is lost to re-encoding. This is the packer's only
// use of an image library; it lives in picture_file_qt.cpp so that another one can take its
// place where Qt is not wanted.

#include <filesystem>
#include <memory>

#include "pack/sections.h"

namespace umnikon::pack {

// Holds what the image library needs while pictures are read (Qt: an application object, through
// which its image plugins are found). Make one for the run of the packer.
class PictureReader {
  public:
    PictureReader();
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    LoadedPicture Load(const std::filesystem::path& file) const;

  private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace umnikon::pack
