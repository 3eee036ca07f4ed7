// The viewers of the stored column products, integrated water vapour and liquid water path: one
// file as a green line over time with its rain flags in a strip under the chart, a second file
// of the same kind as a black line in the same axes, panning by double click and drag, and the
// elevation and azimuth of the sample under the pointer. The two windows are one class; what
// differs between them stands in their Column_Viewer_Kind (and in the IWV window's wet-delay
// mode and the LWP window's zero line, which the two subclasses add). Nothing of the records is
// kept but the angles of the last drawing: every redraw reads the files again.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "products/common/ZeroedArray.h"
#include "viewers/frame/SeriesViewerParts.h"

// What tells the IWV and the LWP viewer apart.
struct Column_Viewer_Kind {
    const char* Unit;   // "IWVDispWin": the file layer's context names the unit and class
    const char* Class;  // "TIWVDisp"
    int Client_Width, Client_Height;
    bool (Files::*Test)(const std::string&);
    bool (Files::*Open)(const std::string&, Product_File_Info*);
    std::int32_t Older_Code, Current_Code;
    int Wrong_Type_Text;
    const char* Wrong_Type;
    int Caption_Format;                  // of TForm1::DisplayTitleFormats
    const FormatText* Caption_Fallback;  // while the main window's table has none
    const char* Load_Caption;
    const char* Load2_Caption;
    const char* Filter;
    const char* Value_Label;   // over the value read-out
    const char* Value_Title;   // the value axis's title
    const char* Value_Format;  // the value read-out
    float Default_Min, Default_Max;
    // After a load: Load_Min to the header maximum + Max_Add, at least Least_Load_Span wide.
    float Load_Min, Max_Add, Least_Load_Span;
    // The value axis: steps, the step of a span of 0, the least span (stored in ValMax, or for
    // the drawing only), the first label (the multiple at or below the low end, or the smallest
    // one not below it), the strip cleared (from 0 with the title, or from 13).
    std::span<const double> Steps;
    double Zero_Step;
    float Least_Axis_Span;
    bool Store_Least_Span;
    bool First_Not_Below;
    bool Title_On_Axis;
    bool Whole_Load_Axis;     // the display action labels the axis from the whole-unit range
    double Zoom_Least_Value;  // a drag zooms when its value extent is above it
    int Pen_Width;
    // A sample's pixel from the float expression truncated as a whole (else the frame's mapping).
    bool Whole_Mapping;
    float Draw_Limit;  // values above are drawn at it
};

class TColumnChartViewer : public plat::Form, public viewer::Info_Block, public viewer::Series_Viewer {
  public:
    explicit TColumnChartViewer(const Column_Viewer_Kind& kind);
    ~TColumnChartViewer() override;

    static constexpr int Angle_Places = 100000;
    static constexpr int Chart_Width = 500, Chart_Height = 305;
    static constexpr int Strip_Width = 450, Strip_Height = 17;

    const Column_Viewer_Kind& Kind;

    // ---- Controls (the subclasses name them with their prefix)
    plat::PaintBox PBChart;
    plat::Image HiddenChart;
    plat::PaintBox RFPB;
    plat::Image RFHidden;
    plat::Label RFLabel;
    plat::Button LoadBut;
    plat::Panel FileNamePanel;
    plat::Button Temp2LoadBut;
    plat::Panel TPCFile2Name;
    plat::Button Prof2OnOff;
    plat::Button ZBackBut, CloseBut, BitBtn1;
    // The info block's controls (Label1 .. Label6, Panel1, Panel2, StartDate .. EndDate and
    // the count panels are the block's own).
    plat::Label &Label10 = TimeRefCaption, &Label8 = DurationCaption, &Label7 = SamplesCaption;
    plat::Label Label11;
    plat::Panel Retrieval;
    plat::Label Label9, Label13, Label14, Label15;
    plat::Panel ValuePanel, DatePanel, ElPanel, AzPanel;
    plat::OpenDialog OpenFile;
    plat::Action Display;

    // ---- Data
    std::int32_t LoadedFileCode = 0;
    std::string FileName2;
    std::uint8_t SecondChartOn = 0;
    std::string FileTitle = " ";
    std::int32_t PanMode = 0, PanX0 = 0, PanY0 = 0;
    std::int16_t SavedCursor = 0;
    live::Zeroed_Vector<float> AngleBuffer;
    std::int32_t AngleCount = 0;
    std::int32_t FileFirstTime = 0, FileLastTime = 0;
    // The pan line's far end and whether it is on the screen (drawn inverted like the band).
    int PanX1 = 0, PanY1 = 0;
    bool PanLineShown = false;

    // The file shown carries the pointing angle of each sample.
    bool Current_Version() const { return LoadedFileCode == Kind.Current_Code; }

    // ---- Handlers
    void LoadButClick() { Load_File(); }
    void Temp2LoadButClick();
    void Prof2OnOffClick();
    void DisplayExecute();
    void ChartPaint();
    void ChartMouseDown(bool doubleClick, int x, int y);
    void ChartMouseMove(bool leftHeld, int x, int y);
    void ChartMouseUp();
    void ZBackButClick() { Zoom_Back_Click(); }
    void CloseButClick() { Close(); }

    // ---- Drawing
    void draw_Diagram_Frame() override;
    void draw_Value_Axis(float min, float max) override;
    void fill_colorfield() override;

  protected:
    // What the modes of the subclasses change (and the caption format).
    virtual std::string Value_Title() const { return Kind.Value_Title; }
    // How far below the chart's half height the upward title starts, in the frame or on the axis.
    virtual int Title_Lift(bool onAxis) const {
        (void)onAxis;
        return 0;
    }
    virtual double Label_Factor() const { return 1.0; }
    virtual std::string Value_Text(double v) const;
    // The value a sample is drawn at.
    virtual float Drawn_Value(float v);
    // Runs before each data pass (the LWP noise takes a fresh seed).
    virtual void Before_Pass() {}
    std::mt19937& Noise() { return noise_; }
    void Show_Readouts(int x, int y) override;

  private:
    void Build_Layout();
    void Bind_Events();
    void Store_Angle(float code);
    void Write_Value_Title(plat::Canvas& c, int lift);
    void Rain_Mark(int prevX, int curX, std::uint8_t flag);
    void Draw_Second_File(const viewer::Series_Scale& s);
    void Pan_Move(int x, int y);
    void End_Pan();
    void Draw_Pan_Line(plat::Canvas& box) const;
    std::string Context(const char* method) const;
    std::mt19937 noise_;
    int pressX_ = 0, pressY_ = 0;  // where the last press went down
};
