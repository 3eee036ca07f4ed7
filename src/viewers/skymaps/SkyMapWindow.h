// The window the three sky-map windows share ("Normalized IWV Map", "Normalized LWP Map", "IRT
// Map"): a stored scanning file is loaded and cut into maps by the chosen scan pattern; each map
// is drawn as a polar sky map with its colour legend, or as an azimuth-scan or elevation-scan
// chart; the arrows and the automatic sequence step through the maps; obstacle patterns mark
// cells of the grid, are stored to and loaded from ".OBS" files and mask the map; the panels
// beside the map read out the pointer's angles and value. What differs between the products is
// the table Sky_Product. The IWV and LWP windows also draw brightness-temperature files through
// the retrieval chosen in their retrieval list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "platform/Timer.h"
#include "viewers/maps2d/PolarMap.h"
#include "viewers/maps2d/SkyGrid.h"
#include "viewers/skymaps/SkyMapDrawing.h"
#include "viewers/skymaps/SkyMapRetrieval.h"
#include "viewers/skymaps/SkyScanFile.h"

namespace skymap {

struct Sky_Product;
extern const Sky_Product IWV_Product, LWP_Product, IRT_Product;

class Sky_Map_Window : public plat::Form {
  public:
    explicit Sky_Map_Window(const Sky_Product& product);
    ~Sky_Map_Window() override;

    // Loads a scan file with the chosen pattern and shows its first map; empty when loaded, else
    // the message to show (a pattern message still leaves the maps found before it). A ".BRT"
    // path is read as a brightness-temperature file.
    std::string Load(const std::string& path);
    // Builds and draws map n of the file (the labels say which); empty when drawn or when there
    // is nothing to draw, else the message to show (the drawing before stays).
    std::string Show_Map(std::size_t n);
    std::string Next_Map();
    std::string Previous_Map();
    // The retrieval list (IWV and LWP windows): refilled from the retrieval folder on every show
    // while it is enabled, the remembered retrieval chosen again and loaded.
    void fill_retrieval_list();
    // Chooses the entry named like RetrievalFile when that file exists.
    bool check_on_retrieval();
    // The entry chosen in the list is loaded (the map shown stays as it is).
    void Retrieval_Chosen();
    // The chosen retrieval's text in the text viewer (the list's right click).
    void Show_Retrieval_Text();
    int RetrievalCount = 0;
    std::int32_t RetrievalLoaded = 0;
    void Draw_Polar_Map();
    void Redraw_Polar_Map();  // when a polar map is shown
    void Redraw_Chart();
    // The pointer over the map at (x, y): the angle and value panels.
    void Read_Out(int x, int y);
    // A press on the map at (x, y) in obstacle mode: marks (or frees) the cell there.
    void Edit_Obstacle(int x, int y);
    // Stores the obstacle pattern of the current grid; Load_Obstacles takes one that fits it.
    // Empty when done, else the message shown.
    std::string Store_Obstacles(const std::string& path);
    std::string Load_Obstacles(const std::string& path);
    void Sequence_Tick();

    // Settings the configuration file keeps (IWV and LWP windows).
    std::string RetrievalFile;
    std::string ObstacleFile;          // the obstacle pattern file applied
    std::uint8_t ObstaclesLoaded = 0;  // a pattern of the current grid is held
    std::array<float, 6> MapGrid{9, 90, 9, 0, 350, 10};
    std::int32_t AutoColorScale = 0;

    // The map store and the map shown.
    std::string MapFile;
    Sky_File File;
    Map_Store Maps;
    std::size_t CurrentMap = 0;
    int SequenceStep = 1;
    Built_Map Map;
    std::vector<float> Grid_Value;
    std::vector<std::int32_t> ObstacleCell;
    maps::Sky_Grid Obstacle_Grid;  // the grid the cells in ObstacleCell belong to
    double Color_Min, Color_Max, Scan_Min, Scan_Max;
    const Sky_Product& Product;

    plat::PaintBox MapBox;
    plat::Image MapHidden;
    plat::PaintBox Legend;
    plat::Image HiddenLegend;
    plat::Button Button1;
    plat::Panel WVLFileName;
    plat::Label Label1;
    plat::ComboBox RetCB;  // IWVRetCB, LWPRetCB
    plat::RadioButton Type2D, TypeAz, TypeEl;
    plat::CheckBox Norm;
    plat::Label Label10;
    plat::Panel MapInd;
    plat::Button PrevMapBut, NextMapBut;
    plat::Label Label11;
    plat::Panel MapSampleDT;
    plat::Label Label4, Label5, Label6;
    plat::Panel DispElev, DispAzi, DispValue;
    plat::Label Label7;
    plat::Panel VarPanel;
    plat::Button Button6;
    plat::Button BitBtn7;  // help
    plat::GroupBox GroupBox1;
    plat::Label Label2, Label3;
    plat::Edit MinEdit, MaxEdit;
    plat::CheckBox AutoColorScaleCB;
    plat::Button Button2;
    plat::GroupBox GroupBox4;
    plat::Label Label8, Label9;
    plat::Edit AziMin, AziMax;
    plat::CheckBox AutoAziScale;
    plat::Button Button8;
    plat::Label LbFixedEl, LbFixedAz;
    plat::Panel FixedEl, FixedAz;
    plat::GroupBox GroupBox2;
    plat::CheckBox ObstEnable;
    plat::RadioButton AddObst, DelObst;
    plat::Button Button3, Button4, Button7;
    plat::Panel ObstacleFileName;
    plat::GroupBox GroupBox3;
    plat::Button ButDiagStartMA, ButDiagStopMA, Reverse, BitBtn1;
    plat::Label Label12;
    plat::ComboBox TimerInt;
    plat::Timer Timer1{1000, false};
    plat::OpenDialog OpenDialog1;
    plat::SaveDialog SaveDialog1;
    plat::OpenDialog ObstacleLoad;

  private:
    void Name_Controls();
    void Place_Controls();
    void Wire_Controls();
    void First_Show();
    void Load_Clicked();
    std::string Retrieval_Path() const;
    bool Uses_Retrieval() const;
    void Show_Labels();
    // The grid frame without cells; the read-out and obstacle editing rest until a map is drawn.
    void Draw_Empty_Map();
    void Draw_Legend_Scale();
    void Apply_Colour_Limit(bool upper);
    void Set_Auto_Scan_Range();
    bool Mask_Active() const;
    std::vector<std::int32_t> Mask() const;
    maps::Polar_Geometry Geometry() const;
    plat::Canvas* Map_Canvas();
    Scan_Pattern Pattern() const;
    bool shown_ = false;
    bool displayed_ = false;
    maps::Polar_Cells cells_;
    Sky_Retrieval retrieval_;
};

}  // namespace skymap
