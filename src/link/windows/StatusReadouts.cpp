/*
 * Turns the weather and temperature values in RAD into label texts on the main window, for the
 * master (ms 0) and the slave (ms 1). When a view is asked for, its registered handler reads RAD,
 * gets its texts through the Kept_Text of that slot and read-out, and sets them on that slot's
 * labels. A text is formatted again only when a value it depends on has changed, but the captions
 * are set on each call. The kept texts are shared static state without a lock, so the handlers
 * must stay on one thread.
 */
#include "link/windows/StatusReadouts.h"

#include <string>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "link/windows/KeptText.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "shell/WindowInstrumentEvents.h"

namespace {
// The texts of the read-outs below by slot, kept with the values they show (main thread only).
enum Kept_Readout { kEnv, kBaro, kHumidity, kWindSpeed, kWind, kRec1, kStab1, kRec2, kStab2, kTarget, kKept };
// The table is made at the first call and lives until the program ends, so the references handed
// out stay valid. The text behind one changes when its slot is next asked for with other values.
Kept_Text& Kept(int ms, Kept_Readout r) {
    static Kept_Text kept[2][kKept];
    return kept[ms == 0 ? 0 : 1][r];
}

// A temperature read-out's text in the unit shown, by one of the temperature formatters, kept.
using Temperature_Format = void (*)(int unit, float kelvin, std::string& text);
// The unit is part of the key, so a change of unit makes the text again for an unchanged
// temperature. The formatter is not, so a Kept_Text must be used with one formatter only: two
// sharing it would show each other's text.
const std::string& Kept_In_Unit(Kept_Text& kept, Temperature_Format format, int unit, float kelvin) {
    return kept.Of(
        [format, unit, kelvin] {
            std::string text;
            format(unit, kelvin, text);
            return text;
        },
        unit, kelvin);
}

void Show_Met_Values(int ms, const View_Values&) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const int unit = RAD.Temperature_Unit;
    const float temperature = RAD.Env_Temperature[ms], pressure = RAD.Pressure[ms],
                humidity = RAD.Rel_Humidity[ms];
    const float speed = RAD.Wind_Speed[ms], direction = RAD.Wind_Direction[ms];
    // The references are held until the captions are set below. That works because each read-out
    // has its own slot, so none is formatted over another.
    const std::string& t = Kept_In_Unit(Kept(ms, kEnv), &Diagrams::format_Temperature, unit, temperature);
    const std::string& baro =
        Kept(ms, kBaro).Of([pressure] { return Sprintf("%-.0f mbar", pressure); }, pressure);
    const std::string& relative =
        Kept(ms, kHumidity).Of([humidity] { return Sprintf("%-.0f", humidity) + "%"; }, humidity);
    const std::string& wind = Kept(ms, kWind).Of(
        [direction] {
            std::string compass;
            Radiometer::Wind_Direction_Text(direction, compass);
            return Sprintf("%-.1f° (%s)", direction, compass.c_str());
        },
        direction, Published_Version());  // the compass point is a word of the language
    (ms == 0 ? f.MTempEnv : f.STempEnv).SetCaption(t);
    (ms == 0 ? f.MBaro : f.SBaro).SetCaption(baro);
    (ms == 0 ? f.MHumidity : f.SHumidity).SetCaption(relative);
    (ms == 0 ? f.WindSp : f.WindSp_SL)
        .SetCaption(Kept(ms, kWindSpeed).Of([speed] { return Sprintf("%-.1f km/h", speed); }, speed));
    (ms == 0 ? f.WindD : f.WindD_SL).SetCaption(wind);
    // The master's values also appear on a second set of labels, which reuse the texts just made.
    if (ms == 0) {
        f.MTempEnv2.SetCaption(t);
        f.MBaro2.SetCaption(baro);
        f.MHumidity2.SetCaption(relative);
    }
}

void Show_Receiver_Temperatures(int ms, const View_Values&) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const int unit = RAD.Temperature_Unit;
    auto temperature = [unit](Kept_Text& kept, float value) -> const std::string& {
        return Kept_In_Unit(kept, &Diagrams::format_Temperature, unit, value);
    };
    // The return type is written out because a lambda would otherwise return a copy of the string.
    // A negative stability means unknown and bypasses the kept text: after 0.5, -1 and 0.5 again,
    // the number has been formatted once.
    auto stability = [unit, &f](Kept_Text& kept, float s) -> const std::string& {
        // The "unknown" text may change with the language: it is taken as it stands.
        if (s < 0) return f.TextTable[246];
        return Kept_In_Unit(kept, &Diagrams::format_Temperature_Difference, unit, s);
    };
    (ms == 0 ? f.MTempRec1 : f.STempRec1).SetCaption(temperature(Kept(ms, kRec1), RAD.Rec1_Temperature[ms]));
    if (ms == 0)
        f.Show_Rec1_Stability(RAD.HKD_Status[0]);
    else
        f.Show_Rec1_Stability_Slave(RAD.HKD_Status[1]);
    (ms == 0 ? f.TS1Panel : f.TS1Panel_S).SetCaption(stability(Kept(ms, kStab1), RAD.Rec1_Stability[ms]));
    (ms == 0 ? f.MTempRec2 : f.STempRec2).SetCaption(temperature(Kept(ms, kRec2), RAD.Rec2_Temperature[ms]));
    (ms == 0 ? f.TS2Panel : f.TS2Panel_S).SetCaption(stability(Kept(ms, kStab2), RAD.Rec2_Stability[ms]));
    if (ms == 0)
        f.Show_Rec2_Stability(RAD.HKD_Status[0]);
    else
        f.Show_Rec2_Stability_Slave(RAD.HKD_Status[1]);
    const float target = RAD.Target_Temperature[ms], target2 = RAD.Target2_Temperature[ms];
    // The flag is part of the key below, since switching the second target on or off changes the
    // text even when both temperatures stay the same. With it the key has four values, the most
    // Kept_Text takes.
    const bool pair = RAD.Second_Target[ms] != 0;
    const std::string& t = Kept(ms, kTarget)
                               .Of(
                                   [unit, target, target2, pair] {
                                       std::string text;
                                       if (!pair)
                                           Diagrams::format_Temperature(unit, target, text);
                                       else
                                           Diagrams::format_Temperature_Pair(unit, target, target2, text);
                                       return text;
                                   },
                                   unit, target, target2, pair);
    (ms == 0 ? f.MTempTarget : f.STempTarget).SetCaption(t);
    if (ms == 0) f.MTempTarget2.SetCaption(t);
}

}  // namespace

void Register_Status_Readouts() {
    Register_View(Instrument_View::Met_Values, Show_Met_Values);
    Register_View(Instrument_View::Receiver_Temperatures, Show_Receiver_Temperatures);
}
