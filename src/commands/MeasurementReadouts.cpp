#include "commands/MeasurementReadouts.h"

#include <string_view>
#include <utility>

MeasurementReadouts::MeasurementReadouts(plat::Control* page, plat::Control* tracking,
                                         plat::Control* btsParameters)
    : AutoCalibTiming(page, "Automatic Calibration Timing"),
      InfoPanel(page),
      MessagePanel(page),
      RadDate2(page),
      RadTime2(page),
      MeasDate(page),
      MeasTime(page),
      ElAz(page),
      IRF(&InfoPanel),
      IGain(&InfoPanel),
      INoise(&InfoPanel),
      ISKT(&InfoPanel),
      IBL(&InfoPanel),
      IRFLb(&InfoPanel, "Rain:"),
      IGainLb(&InfoPanel, "Gain:"),
      INoiseLb(&InfoPanel, "Noise:"),
      ISKTLb(&InfoPanel, "Sky Tip:"),
      IBLLb(&InfoPanel, "BL-S:"),
      Status(&InfoPanel, "STANDBY"),
      SKTRes(page),
      GCExecute(&AutoCalibTiming, "Execute"),
      NCExecute(&AutoCalibTiming, "Execute"),
      SCExecute(&AutoCalibTiming, "Execute"),
      SatInfo(tracking),
      SATNextTrack(tracking),
      TrackPer(tracking),
      CurrSatNo(tracking),
      TrackFile(tracking),
      NavigationFile(tracking),
      MeasDuration(page),
      MeasStartTi(page),
      MeasStopTi(page),
      MeasFn(page),
      CurFile(page),
      HKDLongitude(page),
      HKDLatitude(page),
      Time2D(page),
      Date2D(page),
      TimeHv(page),
      DateHv(page),
      Repetitions(page),
      Reps(page),
      CurMDF(page),
      BatchName(page),
      MDFList(page),
      RetrievalList(page),
      MDFs(page),
      TimeRef(page),
      DetVolts(page),
      FileBackupStatus(page),
      SKDAngles(page),
      QualMan(page),
      RemInt(page),
      BLBAziAng(page),
      AngCB(btsParameters),
      GCIntTime(&AutoCalibTiming),
      GCPeriod(&AutoCalibTiming),
      NCPeriod(&AutoCalibTiming),
      SCPeriod(&AutoCalibTiming),
      R1LinCorCS(&AutoCalibTiming),
      R2LinCorCS(&AutoCalibTiming),
      R1ChiQCS(&AutoCalibTiming),
      R2ChiQCS(&AutoCalibTiming),
      SKDnotAtDaytime(&AutoCalibTiming, "not at daytime"),
      GCLastCalibration(&AutoCalibTiming),
      GCNextCalibration(&AutoCalibTiming),
      NCLastCalibration(&AutoCalibTiming),
      NCNextCalibration(&AutoCalibTiming),
      SCLastCalibration(&AutoCalibTiming),
      SCNextCalibration(&AutoCalibTiming),
      R1LinCorEdit(&AutoCalibTiming, " 0.9999"),
      R2LinCorEdit(&AutoCalibTiming, " 0.9999"),
      R1ChiQEdit(&AutoCalibTiming, " 0.1"),
      R2ChiQEdit(&AutoCalibTiming, " 0.1"),
      SetSKDNotAtDaytime(&AutoCalibTiming, "not at daytime") {
    Place_Readouts();
    // The idle state: no measurement, so no calibration timing and no indicator panel.
    AutoCalibTiming.Hide();
    InfoPanel.Hide();
    plat::Font green = Status.GetFont();
    green.Color = plat::colors::Green;
    Status.SetFont(green);
}

namespace {

// A read-out row: a caption and one value, or two caption-and-value pairs side by side. A value
// that may be long (a quality level, a file name, a date and time) takes a row of its own.
struct Row {
    const char* caption;
    plat::Control* value;
    const char* caption2 = nullptr;
    plat::Control* value2 = nullptr;
};

}  // namespace

// The status page has the product list of the host configuration in its middle column down to
// y 550; the measurement read-outs take the column below it, each right of its caption, the
// calibration timing group the bottom of the right column. The tracking read-outs stand at the
// top of their own page.
void MeasurementReadouts::Place_Readouts() {
    constexpr int x = Design_Left, top = Design_Top, row = 16, columnWidth = 396, captionWidth = 90,
                  half = 198;
    MessagePanel.SetBounds(x, top, columnWidth, 20);
    // The state word on the first row, the indicators on the second, each right of its caption.
    InfoPanel.SetBounds(x, top, columnWidth, 38);
    Status.SetBounds(6, 3, 280, 14);
    constexpr int cell = 78, lampCaption = 58;
    const std::pair<plat::Label*, plat::Panel*> lamps[] = {
        {&IRFLb, &IRF}, {&IGainLb, &IGain}, {&INoiseLb, &INoise}, {&ISKTLb, &ISKT}, {&IBLLb, &IBL}};
    // The names the translations give the indicators' captions.
    const char* const lampNames[] = {"Label218", "Label276", "Label277", "Label278", "Label279"};
    for (int i = 0; const auto& [label, lamp] : lamps) {
        label->SetName(lampNames[i]);
        label->Place(plat::Alignment::Right, 4 + cell * i, 21, lampCaption, 14);
        lamp->SetBounds(4 + cell * i + lampCaption + 2, 19, 16, 16);
        ++i;
    }
    const Row rows[] = {
        {"Sample Date:", &RadDate2, "Sample Time:", &RadTime2},
        {"Meas. Date:", &MeasDate, "Meas. Time:", &MeasTime},
        {"Duration:", &MeasDuration, "Time Ref.:", &TimeRef},
        {"Meas. Start:", &MeasStartTi},
        {"Meas. Stop:", &MeasStopTi},
        {"Meas. File:", &MeasFn},
        {"Current File:", &CurFile},
        {"Batch:", &BatchName},
        {"Definition:", &CurMDF},
        {"Repetitions:", &Repetitions, "Repetition:", &Reps},
        {"Det. Voltages:", &DetVolts, "File Backup:", &FileBackupStatus},
        {"Quality:", &QualMan},
        {"Interferences:", &RemInt},
        {"Sky Tipping:", &SKTRes},
        {"Elev. / Azi.:", &ElAz},
        {"Longitude:", &HKDLongitude, "Latitude:", &HKDLatitude},
        {"2D Map Time:", &Time2D, "2D Map Date:", &Date2D},
        {"Hovm. Time:", &TimeHv, "Hovm. Date:", &DateHv},
        {"BL Azimuth:", &BLBAziAng},
    };
    // The names the translations give these captions: the sample's radiometer time, the
    // measurement's start, the definition's duration, start, stop and file, the batch, the
    // detector voltages (the LV0 file), quality management and interference removal, the
    // sky-tipping result and angles, and the tracked sample's angles.
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"Sample Date:", "Label93"},   {"Sample Time:", "Label305"},   {"Meas. Date:", "Label39"},
        {"Meas. Time:", "Label40"},    {"Duration:", "Label41"},       {"Time Ref.:", "Label38"},
        {"Meas. Start:", "Label52"},   {"Meas. Stop:", "Label31"},     {"Meas. File:", "Label42"},
        {"Current File:", "Label316"}, {"Batch:", "Label121"},         {"Repetitions:", "Label53"},
        {"Repetition:", "Label285"},   {"Det. Voltages:", "Label30"},  {"File Backup:", "Label32"},
        {"Quality:", "Label273"},      {"Interferences:", "Label274"}, {"Sky Tipping:", "Label280"},
        {"MDFs of Batch:", "Label28"}, {"Retrievals:", "Label27"},     {"Sky Tip Angles:", "Label51"},
        {"Elev. / Azi.:", "Label232"},
    };
    plat::Control* page = MessagePanel.Parent();
    auto caption = [&](const char* text, int left, int y) {
        ReadoutCaptions.push_back(std::make_unique<plat::Label>(page, text));
        for (const auto& [shown, name] : kNames)
            if (std::string_view(shown) == text) ReadoutCaptions.back()->SetName(name);
        ReadoutCaptions.back()->Place(plat::Alignment::Right, left, y, captionWidth - 4, row);
    };
    int y = top + InfoPanel.Height() + 4;
    for (const Row& r : rows) {
        caption(r.caption, x, y);
        if (r.value2) {
            r.value->SetBounds(x + captionWidth, y, half - captionWidth - 4, row);
            caption(r.caption2, x + half, y);
            r.value2->SetBounds(x + half + captionWidth, y, columnWidth - half - captionWidth, row);
        } else {
            r.value->SetBounds(x + captionWidth, y, columnWidth - captionWidth, row);
        }
        y += row + 1;
    }
    // The lists of the running definitions and retrievals and the sky-tipping angles, each with
    // its caption above it.
    y += 4;
    const std::pair<const char*, plat::ComboBox*> lists[] = {
        {"Running MDFs:", &MDFList}, {"Retrievals:", &RetrievalList}, {"MDFs of Batch:", &MDFs}};
    for (int i = 0; i < 3; ++i) {
        caption(lists[i].first, x + 134 * i, y);
        lists[i].second->SetBounds(x + 134 * i, y + row, 128, 22);
    }
    y += row + 26;
    caption("Sky Tip Angles:", x, y);
    SKDAngles.SetBounds(x, y + row, 128, 22);
    ReadoutColumn = {&MessagePanel, &InfoPanel, &MDFList, &RetrievalList, &MDFs, &SKDAngles};
    for (const Row& r : rows)
        for (plat::Control* value : {r.value, r.value2})
            if (value) ReadoutColumn.push_back(value);
    for (const auto& c : ReadoutCaptions) ReadoutColumn.push_back(c.get());
    AngCB.SetBounds(200, 6, 120, 22);
    AngCB.SetHint("only display BTs of this elevation angle");
    // Every elevation until a measurement lists its own.
    AngCB.AddItem(" All");
    AngCB.SetItemIndex(0);
    AutoCalibTiming.SetBounds(818, top - 8, 400, 186);

    // The tracking read-outs, each right of its caption.
    struct Tracking_Row {
        const char* caption;
        const char* name;
        plat::Control* value;
        int top, height;
    };
    const Tracking_Row tracking[] = {{"Sats:", "Label10", &SatInfo, 8, 22},
                                     {"Next Track:", "Label230", &SATNextTrack, 36, row},
                                     {"Track Period:", "Label229", &TrackPer, 36 + row, row},
                                     {"Current Sat.#", "Label5", &CurrSatNo, 36 + 2 * row, row},
                                     {"Data File:", "Label234", &TrackFile, 36 + 3 * row, row},
                                     {"Navig. File:", "Label233", &NavigationFile, 36 + 4 * row + 4, 20}};
    for (const Tracking_Row& t : tracking) {
        ReadoutCaptions.push_back(std::make_unique<plat::Label>(SatInfo.Parent(), t.caption));
        ReadoutCaptions.back()->SetName(t.name);
        ReadoutCaptions.back()->SetAlignment(plat::Alignment::Right);
        ReadoutCaptions.back()->SetBounds(4, t.top + (t.height - row) / 2, 108, row);
        t.value->SetBounds(116, t.top, 136, t.height);
    }
}

void MeasurementReadouts::Place_Readout_Column(int left, int top) {
    const int dx = left - MessagePanel.Left(), dy = top - MessagePanel.Top();
    if (dx == 0 && dy == 0) return;
    for (plat::Control* c : ReadoutColumn)
        c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
}
