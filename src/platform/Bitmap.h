// A bitmap: an image with its canvas, saved as a Windows bitmap file or a JPEG file.
#pragma once

#include <memory>
#include <string>

#include "platform/Canvas.h"

namespace plat {

class Bitmap {
  public:
    Bitmap();
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    void SetSize(int width, int height);
    Image32& Image() { return image_; }
    const Image32& Image() const { return image_; }
    plat::Canvas& Canvas() { return canvas_; }

    // 24-bit uncompressed bottom-up Windows bitmap file at 72 dots per inch. False when it cannot
    // be written.
    bool SaveToBMP(const std::string& path) const;
    bool LoadFromBMP(const std::string& path);
    // Baseline JFIF file at the given quality (1..100, others brought into range), 4:2:0, with a
    // 1:1 pixel aspect and no stated density.
    bool SaveToJPEG(const std::string& path, int quality = 90) const;
    // Encodes to memory.
    bool EncodeJPEG(std::string& out, int quality = 90) const;
    bool EncodeBMP(std::string& out) const;
    bool SaveToPNG(const std::string& path) const;  // for looking at charts in tests

  private:
    Image32 image_;
    plat::Canvas canvas_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace plat
