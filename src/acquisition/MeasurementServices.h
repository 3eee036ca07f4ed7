// Services of neighbouring parts of the program that the acquisition threads call at the
// start of a measurement.
#pragma once

#include <cstdint>
#include <string>

namespace acquisition {

// Closes the current file period of every product whose file is written: the pending samples
// are appended and the temporary files get their dated names.
void Store_Temporary_Files();

// The ephemeris table of the GPS navigation files, kept by the positioning services: its
// reader adds the records of a file (per satellite the record nearest to the given time), and
// each record gives the position of its satellite at the station. The positioning services
// install their table here; without one no satellite position can be computed.
class Navigation_Table {
  public:
    virtual ~Navigation_Table() = default;
    virtual void Clear() = 0;
    virtual void read_RINEX(const std::string& path, std::int32_t time) = 0;
    virtual int Count() const = 0;
    virtual std::int32_t Satellite(int record) const = 0;
    virtual std::int32_t Reference_Time(int record) const = 0;
    // Elevation and azimuth (0 to 360) in degrees at the time.
    virtual void Satellite_Position(int record, float& elevation, float& azimuth,
                                    std::int32_t time) const = 0;
};
extern Navigation_Table* Navigation;

}  // namespace acquisition
