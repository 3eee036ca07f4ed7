#include "export/StationPosition.h"

#include "base/PositionText.h"
#include "base/ProductSettings.h"
#include "files/Files.h"

namespace export_file {

namespace {

// The settings' texts of the station position.
constexpr std::size_t Longitude_Text = 4, Latitude_Text = 5;

// A receiver without a fix reports 0, 0 (or nothing at all, which leaves the values at 0).
bool GPS_Position_Known(float latitude, float longitude) {
    return position_text::Valid(latitude, true) && position_text::Valid(longitude, false) &&
           !(latitude == 0.0f && longitude == 0.0f);
}

}  // namespace

std::string Station_Coordinate(const Files& store, bool latitude) {
    const float lat = Instrument().GPS_Latitude()[0], lon = Instrument().GPS_Longitude()[0];
    if (GPS_Position_Known(lat, lon)) return " " + position_text::Part(latitude ? lat : lon, latitude);
    return store.NetCDFTexts[latitude ? Latitude_Text : Longitude_Text];
}

bool GPS_Position_Known() {
    return GPS_Position_Known(Instrument().GPS_Latitude()[0], Instrument().GPS_Longitude()[0]);
}

std::string GPS_Position_Text() {
    return position_text::Both(Instrument().GPS_Latitude()[0], Instrument().GPS_Longitude()[0]);
}

}  // namespace export_file
