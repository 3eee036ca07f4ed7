// The live 2D map object Map2DWin: the three live sky maps of the "2D-Maps" page (IWV, LWP,
// infrared temperature) drawn from the newest finished 2D scan, and the hand-over of finished
// azimuth scans to the live Hovmoeller diagrams. Map n is 1 IWV, 2 LWP, 3 IRT.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "viewers/maps2d/HovmoellerDiagram.h"
#include "viewers/maps2d/HovmoellerHistory.h"
#include "viewers/maps2d/PolarMap.h"
#include "viewers/maps2d/SkyGrid.h"

class TDispHov;

class Map2D {
  public:
    // Kept by the radiometer object, which the data-package thread fills.
    std::array<std::int32_t, 2>& Scan_Markers = RAD.Scan_Markers;
    std::array<std::int32_t, 3>& Map_Has_Sample = RAD.Map_Has_Sample;
    std::array<std::int32_t, 3>& Azimuth_Diagram_Sample = RAD.Azimuth_Diagram_Sample;
    std::int32_t& Scan_Ready = RAD.Scan_Ready;
    std::int32_t& Hovm_Ready = RAD.Hovm_Ready;
    // The newest finished sky-map scan: its grid (elevation minimum, maximum, step, azimuth
    // minimum, maximum, step), its point count and the values of each shown map, with each map's
    // value range (reset for the drawing to find).
    std::array<float, 6> Scan_Grid{9, 90, 9, 0, 350, 10};
    std::int32_t Cell_Count = 0;
    std::array<std::vector<float>, 3> Scan_Values;
    std::array<float, 3> Map_Min{}, Map_Max{};
    // The newest finished azimuth scan: elevation, first and last azimuth, step; its point count
    // and the values of each shown diagram, and the title naming it.
    std::array<float, 4> Hovm_Grid{};
    std::int32_t Hovm_Count = 0;
    std::array<std::vector<float>, 3> Hovm_Values;
    std::string Hovm_Title;
    // Obstacle ranges 1 to 3 of the main window's live Hovmoeller diagrams applied.
    std::array<std::int32_t, 3> ObstRangeOn{};

    // Centre and circle radius of the three live sky maps in their images (set by the layout).
    std::int32_t CentreX = 0, CentreY = 0, Radius = 0;

    // The positions of the current 2D scan in the instrument's order (from its grid alone).
    std::vector<maps::Sky_Direction> Scan_Positions;
    // Why the newest scan was not taken (its grid or count), empty when it was; the maps keep the
    // last scan taken and the "2D-Maps" group says why.
    std::string Scan_Refused;
    // The value shown in each grid cell of each map (maps::Empty_Cell: none), rebuilt by every
    // drawing; the read-out shows these.
    std::array<std::array<float, maps::Max_Cells>, 3> Map_Cells{};
    // The obstacle pattern: its grid, its cell flags (1 obstructed) and whether the mask is on.
    // The mask applies only while the pattern's grid matches the scan's.
    std::array<float, 6> Obst_Grid{};
    std::array<std::int32_t, maps::Max_Cells> Obst_Cells{};
    bool Obst_Enabled = false;
    // The colour limits of each map (the page's edits), whether the drawing sets them from the
    // data, and whether IWV and LWP are normalised to the zenith (value x sin(elevation)).
    struct Map_Scale {
        double Lo, Hi;
        bool Auto = true;
        bool Normalise = true;
    };
    std::array<Map_Scale, 3> Scale{{{15, 25}, {0, 1000}, {-95, 0}}};
    // The variation read-out of each map ("Variation:"), written by its drawing.
    std::array<std::string, 3> Variation;

    // Grid cells: whether the obstacle mask applies to the current grid, and whether cell i is
    // masked by it.
    bool obstacle_grid_matches() const;
    bool obstructed(int cell) const;
    // The values of map n's cells (scanned cells, the zenith row, empty cells filled from scanned
    // neighbours) from the last scan; the colour limits and variation of the drawing.
    void build_map_cells(int n);
    // The limit edits (with the automatic scale) and the variation panel of map n after a drawing.
    void show_map_limits(int n);
    // The read-out of map n under the pointer at (x, y) of its paint box: elevation and azimuth
    // (" %5.1f °"), and the value of the nearest cell ("%7.3f kg/m2", "%6.1f g/m2", "%5.1f°C", or
    // "NAN" for an empty or masked cell or one outside the grid; empty before a scan of the
    // product). False off the sky disc (nothing to show).
    struct Cursor_Text {
        std::string Elevation, Azimuth, Value;
    };
    bool cursor_value_2D(int n, int x, int y, Cursor_Text& out) const;
    // Draws the empty polar frame of sky map n (1 IWV, 2 LWP, 3 IRT) into its hidden image; on a
    // hidden "2D-Maps" page only once it is shown (draw_frame_now draws at once).
    void draw_frame(int n);
    void draw_frame_now(int n);
    // Draws sky map n from the last scan into its hidden image: cells in the 45 colours of its
    // limits, empty cells filled from their neighbours, masked cells white, grid and compass over
    // them. Before the first scan (or while its product is absent) only the frame is there.
    // The cells, limits and variation are made at once; on a hidden "2D-Maps" page the picture is
    // drawn once the page is shown or the picture is read (paint_map draws it at once).
    void draw_map(int n);
    void paint_map(int n);
    // Main thread, called by the level-2 thread while it waits: takes the finished sky-map scan
    // from RAD's map buffer and draws each shown map. Nothing while no scan is ready.
    void new_scan();
    // Main thread, likewise: takes the finished azimuth scan from RAD's Hovmoeller buffer into the
    // history, names its elevation in the title and wakes the plot thread of each diagram it
    // carries. A scan whose grid the rows cannot hold, or whose count is not its positions, is
    // refused (Hovm_Refused says why).
    void add_hovmoeller_scan();

    // The live Hovmoeller diagrams: the last day of azimuth scans, each diagram's settings (its
    // limits become the automatic ones after each redraw), the time range in hours (3, 6, 12, 24),
    // the base time of each diagram's last drawing, and how many redraws reached the screen.
    hovm::History Hv_History;
    std::array<hovm::Diagram_Settings, 3> Hv_Settings{{{3, true, true, 15, 25, {}, {}, {}},
                                                       {3, true, true, 0, 1000, {}, {}, {}},
                                                       {3, false, true, -95, 0, {}, {}, {}}}};
    std::int32_t Hv_Range = 3;
    std::array<std::int32_t, 3> Hv_Base_Time{};
    std::array<std::int32_t, 3> Hv_Redraws{};
    std::string Hovm_Refused;
    // Starts the three plot threads that do not run (at program start); Stop ends them.
    void Start_Hovmoeller_Threads();
    void Stop_Hovmoeller_Threads(std::uint32_t timeout_ms);
    // Wakes the live Hovmoeller plot thread n (1 IWV, 2 LWP, 3 IRT).
    void trigger_hovmoeller(int n);
    // The three diagrams' new pictures after a layout: drawn by their plot threads while the
    // "2D-Maps" page is shown; on a hidden page they wait until it is shown or a picture of them
    // is read, and are then drawn there and then (the page shows no empty diagram first).
    void redraw_hovmoellers();
    void draw_waiting_hovmoellers();
    void draw_waiting_hovmoeller(int n);
    // Diagram n took a new picture: it no longer waits.
    void hovmoeller_handed_over(int n);
    plat::Event hStartHovmoeller[3]{{false, false}, {false, false}, {false, false}};

    // ---- The page's controls (main thread; Map_Present: map n holds a scan to draw again)
    bool map_present(int n) const;
    // A colour-limit edit of map n left (upper: the maximum): the limits put in order, the edit
    // rewritten in the map's format, the map drawn with them. Nothing before the map holds data.
    void set_color_limit_2D(int n, bool upper);
    // "Auto" ticked draws map n at once; unticked the map stays until the next drawing.
    void auto_color_scale_2D(int n);
    // "Redraw" and "Normalize": map n drawn again with the page's settings.
    void redraw_map(int n);
    // "Enable": the mask switched on (only for a pattern of the scan's grid: otherwise the match
    // panel turns red and the user is told) or off, and the maps drawn again.
    void switch_obstacle_mask();
    // "Load Map": asks for a pattern file and takes it (apply_obstacle_file).
    void load_obstacle_file();
    // Takes the pattern of an obstacle file: only a whole pattern of the current scan's grid
    // replaces grid and cells (together); otherwise both stay. Empty when taken, else the message.
    std::string apply_obstacle_file(const std::string& path);
    // The read-out of map n at (x, y): its elevation and azimuth panels, and the floating read-out
    // with the value once the map holds a scan.
    void show_cursor_value_2D(int n, int x, int y);

    // The Hovmoeller diagrams' controls; the obstacle azimuth ranges (whole degrees) and the
    // pick mode of each diagram.
    bool hovmoeller_present() const { return Hv_History.Stored() > 0; }
    void set_color_limit_Hv(int n, bool upper);
    void set_hovmoeller_switches(int n);  // "Auto" or "Norm." clicked
    void set_time_range(int hours);
    void set_obstacle_range(int r, bool upper);
    void toggle_obstacle_range(int r);
    // After the configuration file is read: the page's range edits, switches and the ranges drawn
    // follow the stored copies (the main window's hidden range edits), which every change keeps.
    void restore_obstacle_ranges();
    std::array<std::int32_t, 3> Obst_Range_Min{}, Obst_Range_Max{};
    enum class Pick { None, Time_Series, Azimuth_Scan };
    std::array<Pick, 3> Hv_Pick{};
    void pick_time_series(int n);
    void pick_azimuth_scan(int n);
    void end_pick(int n);
    // The scans diagram n shows now, and where (x, y) of its paint box lies in them.
    hovm::Scan_View hovmoeller_view(int n) const;
    void show_cursor_value_Hv(int n, int x, int y);
    // A press on diagram n in a pick mode: the time series at the pressed azimuth or the azimuth
    // scan at the pressed time into the cut window. False when nothing opens.
    bool show_cut(int n, int x, int y);
    // After a redraw of diagram n: its limit edits (automatic scale) and the base time panels.
    void show_hovmoeller_drawn(int n);

  private:
    maps::Polar_Cells pixel_cells_;
    std::array<TDispHov*, 3> Hv_Threads_{};
    std::array<std::uint64_t, 3> Hv_Serials_{};  // a thread that ended has freed itself
    std::array<bool, 3> Hv_Waiting_{};           // main thread only
};

extern Map2D Map2DWin;
