// The pictures of the four 24-hour panels as the time axis numbers them: 0 absolute and 1
// relative humidity (both shown by the humidity panel), 2 temperature, 3 liquid water; and the
// box each is shown in. Null without a main window or for a number outside 0 .. 3.
#pragma once

namespace plat {
class Image;
class PaintBox;
}  // namespace plat

namespace p24 {

plat::Image* Panel_Image(int picture);
plat::PaintBox* Panel_Box(int picture);

}  // namespace p24
