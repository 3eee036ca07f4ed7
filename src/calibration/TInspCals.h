// The "Inspect Calibration History" window: the gain calibrations, noise-diode calibrations and
// sky tippings that a radiometer logged, each kind plotted over time for one channel, with a
// success/failure strip per receiver under the sky-tipping plot. The window holds the model
// that the log reader fills; the three plots are one family of routines bound to their own
// controls and members through Plot().
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/CalibrationLogModel.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TInspCals : public plat::Form, public Calibration_Log_Model {
  public:
    TInspCals();

    // ---- Log reader (TInspCalsLoad.cpp): 1 when the log was read, 0 when it is missing, not a
    //      calibration log, or damaged (the last two with a message).
    int Load_Calibration_File(const std::string& name);
    // Loads the named log and redraws everything.
    void Show_Calibration_File(const std::string& name);

    // ---- Frame
    void FormShow();
    void FormClose();
    void Button6Click();
    void CalFilesChange();
    void Button8Click();
    void BitBtn7Click();

    // ---- Plots (TInspCalsPlots.cpp); k: 0 gain, 1 noise diode, 2 sky tipping
    enum { GainPlot = 0, NoisePlot = 1, TipPlot = 2 };
    void draw_Value_Axis(int k, float min, float max);
    void draw_Time_Axis(int k, std::int32_t start, std::int32_t end);
    void draw_Series(int k, int channel);
    // False when the plot holds fewer than two entries (min and max then untouched).
    bool fit_Range(int k, int channel, float& min, float& max);
    void draw_Gain_Value_Axis(float min, float max) { draw_Value_Axis(GainPlot, min, max); }
    void draw_Noise_Value_Axis(float min, float max) { draw_Value_Axis(NoisePlot, min, max); }
    void draw_Tip_Value_Axis(float min, float max) { draw_Value_Axis(TipPlot, min, max); }
    void draw_Gain_Time_Axis(std::int32_t s, std::int32_t e) { draw_Time_Axis(GainPlot, s, e); }
    void draw_Noise_Time_Axis(std::int32_t s, std::int32_t e) { draw_Time_Axis(NoisePlot, s, e); }
    void draw_Tip_Time_Axis(std::int32_t s, std::int32_t e) { draw_Time_Axis(TipPlot, s, e); }
    void draw_Gain_Series(int c) { draw_Series(GainPlot, c); }
    void draw_Noise_Series(int c) { draw_Series(NoisePlot, c); }
    void draw_Tip_Series(int c) { draw_Series(TipPlot, c); }
    // A channel chosen in a plot's receiver list (receiver 0 or 1), a quantity chosen by a
    // mode button.
    void Channel_Chosen(int k, int receiver);
    void Mode_Chosen(int k, int mode);
    // Range fit (unless keepRange), series, value axis and time axis of a plot.
    void Redraw_Plot(int k, bool keepRange = false);
    // The plot's entries from the one before its window to up to two after: first and last
    // index, or false when it holds fewer than two entries or the channel is none of its log's.
    bool Entries_Drawn(int k, int channel, int& i0, int& i1) const;
    // True on the kelvin scale (temperatures), false on the V/K scale (gains).
    bool Kelvin_Scale(int k) const;

    // ---- Interaction (TInspCalsMouse.cpp)
    void Plot_Mouse_Down(int k, plat::MouseButton b, plat::ShiftState s, int x, int y);
    void Plot_Mouse_Move(int k, plat::ShiftState s, int x, int y);
    void Plot_Mouse_Up(int k, plat::MouseButton b, plat::ShiftState s, int x, int y);
    void Zoom_Out(int k);
    void Paint_Plot(int k);
    void Push_Window(int k);
    void Transfer_Window(int k);

    // ---- Sky-tip strips, details and marker buttons (TInspCalsTipStatus.cpp)
    void draw_Tip_Status();
    void Tip_Strip_Mouse_Down(int receiver, plat::MouseButton b, plat::ShiftState s, int x, int y);
    void Marker_Button(int k, bool on);

    // ---- Frame state
    std::int32_t DisplayReady = 0, SyncDiagrams = 0, PanActive = 0;
    std::int32_t MarkGainSamples = 0, MarkNoiseSamples = 0, MarkTipSamples = 0;
    std::int32_t GainChannel = 0, NoiseChannel = 0, TipChannel = 0;
    std::int32_t NoisePlotMode = 0, TipPlotMode = 0;
    std::int32_t GainDragState = 2, NoiseDragState = 2, TipDragState = 2;
    std::int32_t GainZoomDepth = 0, NoiseZoomDepth = 0, TipZoomDepth = 0;
    static constexpr int Zoom_Levels = 100;
    std::array<std::int32_t, Zoom_Levels> GainZoomStart{}, GainZoomEnd{}, NoiseZoomStart{}, NoiseZoomEnd{},
        TipZoomStart{}, TipZoomEnd{};
    float GainAxisMin = 0, GainAxisMax = 0, NoiseAxisMin = 0, NoiseAxisMax = 0, TipAxisMin = 0,
          TipAxisMax = 0;
    std::int32_t GainPanX = 0, GainPanY = 0, NoisePanX = 0, NoisePanY = 0, TipPanX = 0, TipPanY = 0;
    std::int32_t GainRectX1 = 0, GainRectY1 = 0, GainRectX2 = 0, GainRectY2 = 0;
    std::int32_t NoiseRectX1 = 0, NoiseRectY1 = 0, NoiseRectX2 = 0, NoiseRectY2 = 0;
    std::int32_t TipRectX1 = 0, TipRectY1 = 0, TipRectX2 = 0, TipRectY2 = 0;
    plat::Cursor GainSavedCursor = plat::Cursor::Default, NoiseSavedCursor = plat::Cursor::Default,
                 TipSavedCursor = plat::Cursor::Default;
    // The last full sky tipping picked on a strip.
    std::int32_t SelectedTipEntry = 0;

    // ---- Controls
    plat::GroupBox GainGB{this, "Gain Calibration"}, NoiseGB{this, "Noise Calibration"},
        TipGB{this, "Sky Tipping Calibration"};
    // This window's names of its group boxes, as the translations know them.
    plat::GroupBox& GroupBox1 = GainGB;
    plat::GroupBox& GroupBox2 = NoiseGB;
    plat::GroupBox& GroupBox3 = TipGB;
    plat::ComboBox Rec1GainCB{&GainGB}, Rec2GainCB{&GainGB}, Rec1NoiseCB{&NoiseGB}, Rec2NoiseCB{&NoiseGB},
        Rec1TipCB{&TipGB}, Rec2TipCB{&TipGB};
    plat::Panel GainActChan{&GainGB}, GainFirstCal{&GainGB}, GainLastCal{&GainGB}, GainNextCal{&GainGB},
        GainSamp{&GainGB}, GainCursTime{&GainGB}, GainCurs{&GainGB};
    plat::Panel NoiseActChan{&NoiseGB}, NoiseFirstCal{&NoiseGB}, NoiseLastCal{&NoiseGB},
        NoiseNextCal{&NoiseGB}, NoiseSamp{&NoiseGB}, NoiseCursTime{&NoiseGB}, NoiseCurs{&NoiseGB};
    plat::Panel TipActChan{&TipGB}, TipFirstCal{&TipGB}, TipLastCal{&TipGB}, TipNextCal{&TipGB},
        TipSamp{&TipGB}, TipCursTime{&TipGB}, TipCurs{&TipGB};
    plat::Button SpeedButton1{&GainGB, "o"}, SpeedButton2{&GainGB, "-"}, SpeedButton3{&NoiseGB, "o"},
        SpeedButton4{&NoiseGB, "-"}, SpeedButton5{&TipGB, "o"}, SpeedButton6{&TipGB, "-"};
    plat::Button GainZoom{&GainGB, "&Zoom Out"}, NoiseZoom{&NoiseGB, "&Zoom Out"},
        TipZoom{&TipGB, "&Zoom Out"};
    plat::Image GainHidden{&GainGB}, NoiseHidden{&NoiseGB}, TipHidden{&TipGB};
    plat::PaintBox GainPB{&GainGB}, NoisePB{&NoiseGB}, TipPB{&TipGB};
    plat::ProgressBar GainProgress{&GainGB};
    plat::Button Button2{&NoiseGB, "&Gain"}, Button1{&NoiseGB, "&Tsys"};
    plat::Button Button4{&TipGB, "&Gain"}, Button5{&TipGB, "&Tsys"}, Button3{&TipGB, "T&noise"};
    plat::Image TipStatHidden{&TipGB}, TipStat2Hidden{&TipGB};
    plat::PaintBox TipStatPB{&TipGB}, TipStat2PB{&TipGB};
    plat::Label Label2{&TipGB, "R1:"}, Label26{&TipGB, "R2:"};
    plat::Label Label22{&TipGB, "CAL.SUCCESS"}, Label21{&TipGB, "CAL. FAILED"};
    plat::Button Button6{this, "&Sync. Diagrams"}, Button8{this, "&Reload CAL.LOG"};
    plat::Label CalFilesLabel{this, "Other Calibration Files:"};
    plat::ComboBox CalFiles{this};
    plat::Button Button7{this, "&Close"}, BitBtn7{this, "?"};

    // One plot's controls and members.
    struct Plot_Binding {
        plat::PaintBox* PB;
        plat::Image* Hidden;
        plat::ComboBox *Rec1CB, *Rec2CB;
        plat::Panel *ActChan, *FirstCal, *LastCal, *Samp, *CursTime, *Curs;
        plat::Button *Zoom, *MarkOn, *MarkOff;
        std::int32_t *Count, *TimeStart, *TimeEnd, *Channel, *Mark, *Mode, *DragState, *ZoomDepth;
        std::int32_t *PanX, *PanY, *RectX1, *RectY1, *RectX2, *RectY2;
        plat::Cursor* SavedCursor;
        std::array<std::int32_t, Zoom_Levels>*ZoomStart, *ZoomEnd;
        float *AxisMin, *AxisMax;
        const std::vector<std::int32_t>* Times;
    };
    Plot_Binding Plot(int k);
    // The plot's values of its current quantity (null when the kind has no entries).
    const std::vector<float>* Plot_Values(int k) const;

  private:
    void Build_Layout();
    void Build_Plot_Column(int k, plat::GroupBox& box);
    void Prepare_Plots();
    void Set_Up_Plots_After_Load(bool reload);
    void Common_Window(std::int32_t& start, std::int32_t& end) const;
    void Fill_File_List();
    std::vector<std::unique_ptr<plat::Label>> captions_;
};

extern plat::Lazy_Form<TInspCals> InspCals;
