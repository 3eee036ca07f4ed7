/*
 * Fills a series window's request from the present state of its time-height viewer. Prepare asks
 * for the viewer, lets Request_From copy its values and lend its level tables, and then adds the
 * axis title.
 */
#include "viewers/profiles/AltitudeSeriesRequest.h"

#include "viewers/profiles/TemperatureSeriesTexts.h"

namespace viewer {

bool Request_From(Time_Height_Viewer* v, Level_Series_Request& r) {
    if (!v || v->LevelCount < 2 || v->LevelCount > Time_Height_Max_Levels) return false;
    const auto k = static_cast<std::size_t>(v->LevelCount);
    r.File = v->DisplayFileName;
    // With 39 levels the header is 184 bytes and a record 161.
    r.Geometry = {28 + 4 * static_cast<std::int64_t>(k), 5 + 4 * static_cast<std::int64_t>(k)};
    r.Count = v->SampleCount;
    r.Start = v->TimeStart;
    r.End = v->TimeEnd;
    // This pointer and the spans below refer to the viewer's own storage, so a request must not
    // outlive the viewer. The form writes a changed axis end back through the pointer.
    r.End_Target = &v->TimeEnd;
    r.Altitudes = std::span<const std::int32_t>(v->LevelAltitude, k);
    r.Level_Min = std::span<const float>(v->LevelMin, k);
    r.Level_Max = std::span<const float>(v->LevelMax, k);
    r.Altitude = v->PickedAltitude;
    return true;
}

bool Altitude_Series_Form::Prepare(Level_Series_Request& r) {
    if (!Request_From(viewer_(), r)) return false;
    r.Title = title_();
    return true;
}

Temperature_Series_Form::Temperature_Series_Form(const Level_Series_Spec& spec, Viewer_Of viewer)
    : Altitude_Series_Form(spec, viewer, &Temperature_Title) {}

std::string Temperature_Series_Form::Value_Text(double v) const {
    return Kelvin_Text(v);
}

Temperature_Series_Form::Label_Text Temperature_Series_Form::Axis_Labels(double) const {
    return nullptr;
}

}  // namespace viewer
