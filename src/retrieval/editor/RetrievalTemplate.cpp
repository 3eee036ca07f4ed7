// The retrieval template: a complete definition text for the product, type and basis chosen in the
// editor window, its coefficient section laid out for the window's frequencies, angles, altitudes,
// sensors and network knots, every coefficient a zero placeholder.
#include <algorithm>

#include "base/TextFormat.h"
#include "retrieval/editor/TEditRetrievalFile.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"

namespace {

const std::string kZeroCell = Sprintf("%-10.4e  ", 0.0);

struct Product_Template {
    const char* Prefix;
    enum Layout { Angle, Altitude, BoundaryLayer, Tmr } Kind;
};

constexpr Product_Template kProducts[7] = {
    {"LWP_", Product_Template::Angle},         {"IWV_", Product_Template::Angle},
    {"ATN_", Product_Template::Angle},         {"TPT_", Product_Template::Altitude},
    {"TPB_", Product_Template::BoundaryLayer}, {"HPT_", Product_Template::Altitude},
    {"TMR_", Product_Template::Tmr},
};
constexpr const char* kTypeParts[3] = {"LR_", "QR_", "NN_"};

std::string Without_Leading_Blanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, 100);
}

std::string Cells(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kZeroCell;
    return s;
}

template <class T>
std::string Joined(const std::vector<T>& values, const char* format) {
    std::string s;
    for (const T& v : values) s += Sprintf(format, v);
    return s;
}

}  // namespace

std::vector<float> TEditRetrievalFile::Frequencies() const {
    std::vector<float> f;
    for (int i = 0; i < FreqCB.ItemCount(); ++i) f.push_back(static_cast<float>(Item_to_Float(FreqCB, i)));
    return f;
}

// From the last list entry to the first: descending angle.
std::vector<float> TEditRetrievalFile::Angles_Descending() const {
    std::vector<float> a;
    for (int i = AngCB.ItemCount() - 1; i >= 0; --i) a.push_back(static_cast<float>(Item_to_Float(AngCB, i)));
    return a;
}

std::vector<int> TEditRetrievalFile::Altitudes() const {
    std::vector<int> h;
    for (int i = 0; i < AltCB.ItemCount(); ++i) h.push_back(Item_to_Int(AltCB, i));
    return h;
}

std::vector<std::string> TEditRetrievalFile::Checked_Sensor_Names() const {
    std::vector<std::string> names;
    if (SensTempCB.Checked()) names.push_back("Temp. Sens  ");
    if (SensHumCB.Checked()) names.push_back("Humi. Sens  ");
    if (SensPressCB.Checked()) names.push_back("Pres. Sens  ");
    if (IRRCB.Checked()) names.push_back("IRTm. Sens  ");
    return names;
}

// One row per label: the key on the first row, ":  " on the others, then the zero cells.
void TEditRetrievalFile::Write_Rows(const std::string& key, int rows, int cells,
                                    const std::vector<std::string>& labels) {
    for (int r = 0; r < rows; ++r)
        template_.push_back((r == 0 ? key : std::string(":  ")) + Cells(cells) +
                            labels[static_cast<std::size_t>(r)]);
}

void TEditRetrievalFile::Write_Sensor_Blocks(const std::vector<std::string>& labels, bool quadratic) {
    const std::vector<std::string> names = Checked_Sensor_Names();
    std::string columns = "#  ";
    for (const std::string& n : names) columns += n;
    const int rows = static_cast<int>(labels.size()), cells = static_cast<int>(names.size());
    template_.push_back(columns + "   (linear Coefficients!)");
    Write_Rows("SL=", rows, cells, labels);
    if (!quadratic) return;
    template_.push_back(columns + "   (quadratic Coefficients!)");
    Write_Rows("SQ=", rows, cells, labels);
}

// The network's input matrix (one row per knot, written once) and output matrix (one row per
// label); inputColumns are the column headings of the brightness-temperature inputs.
void TEditRetrievalFile::Write_Network_Matrices(const std::vector<std::string>& labels,
                                                const std::vector<std::string>& inputColumns) {
    const int knots = Edit_to_Int(KnotLayers);
    const std::vector<std::string> names = Checked_Sensor_Names();
    template_.push_back("# >>>>>>>>Input Coefficient Matrix<<<<<<<<<");
    if (!inputColumns.empty()) {
        std::string columns = "#  ";
        for (const std::string& n : names) columns += n;
        columns += "Inp. Bias   ";
        for (const std::string& c : inputColumns) columns += c;
        template_.push_back(columns + "   (input matrix coefficients)");
        const int cells = static_cast<int>(names.size() + 1 + inputColumns.size());
        for (int k = 1; k <= knots; ++k)
            template_.push_back((k == 1 ? std::string("IM=") : std::string(":  ")) + Cells(cells) +
                                Sprintf("# K%d", k));
    }
    template_.push_back("#");
    template_.push_back("# >>>>>>>>Output Coefficient Matrix<<<<<<<<");
    if (knots < 1) return;
    std::string columns = "#  Knot Bias   ";
    for (int k = 1; k <= knots; ++k) columns += Sprintf("  Knot %02d   ", k);
    template_.push_back(columns + " scale off.   scaling     (output matrix coefficients)");
    Write_Rows("OM=", static_cast<int>(labels.size()), knots + 3, labels);
}

namespace {

std::vector<std::string> Angle_Labels(const std::vector<float>& angles) {
    std::vector<std::string> labels;
    for (float a : angles) labels.push_back(Sprintf("# Ang=%5.1f degree", a));
    return labels;
}

std::vector<std::string> Altitude_Labels(const std::vector<int>& altitudes) {
    std::vector<std::string> labels;
    for (int h : altitudes) labels.push_back(Sprintf("# H=%d m", h));
    return labels;
}

std::vector<std::string> Frequency_Columns(const std::vector<float>& frequencies) {
    std::vector<std::string> columns;
    for (float f : frequencies) columns.push_back(Sprintf("%6.3f GHz  ", f));
    return columns;
}

}  // namespace

// The offsets and sensor coefficients of a regression, then the heading of its channel blocks.
void TEditRetrievalFile::Write_Offset_And_Sensors(const std::vector<std::string>& labels, bool quadratic) {
    template_.push_back("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    Write_Rows("OS=", static_cast<int>(labels.size()), 1, labels);
    template_.push_back("# >>>>>>>>>>>Sensor Coefficients<<<<<<<<<<<");
    Write_Sensor_Blocks(labels, quadratic);
    template_.push_back(RetBasisCB.ItemIndex() == 1 ? "# >>>>>>>Optical Thickness Coefficients<<<<<<"
                                                    : "# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
}

// The per-angle and per-altitude layouts differ only in their rows.
void TEditRetrievalFile::Write_Angle_Coefficients() {
    const int type = TypeRetCB.ItemIndex();
    const int product = ProductRetCB.ItemIndex();
    const bool perAngle = kProducts[std::clamp(product, 0, 6)].Kind == Product_Template::Angle;
    const std::vector<std::string> labels =
        perAngle ? Angle_Labels(Angles_Descending()) : Altitude_Labels(Altitudes());
    const std::vector<float> f = Frequencies();
    if (type == 2) {
        Write_Network_Matrices(labels, Frequency_Columns(f));
        return;
    }
    const int rows = static_cast<int>(labels.size());
    Write_Offset_And_Sensors(labels, type == 1);
    if (f.empty()) return;
    const std::string columns = "#  " + Joined(f, "%6.3f GHz  ");
    const int cells = static_cast<int>(f.size());
    template_.push_back(columns + "   (linear Coefficients!)");
    Write_Rows("TL=", rows, cells, labels);
    if (type != 1) return;
    template_.push_back(columns + "   (quadratic Coefficients!)");
    Write_Rows("TQ=", rows, cells, labels);
}

void TEditRetrievalFile::Write_Altitude_Coefficients() {
    Write_Angle_Coefficients();
}

// Per altitude, with one block per frequency whose columns are the angles.
void TEditRetrievalFile::Write_BL_Coefficients() {
    const int type = TypeRetCB.ItemIndex();
    const std::vector<std::string> labels = Altitude_Labels(Altitudes());
    const std::vector<float> a = Angles_Descending();
    if (type == 2) {
        std::vector<std::string> columns;
        for (float v : a) columns.push_back(Sprintf("  %4.1f\xC2\xB0  ", v));
        Write_Network_Matrices(labels, columns);
        return;
    }
    const int rows = static_cast<int>(labels.size());
    Write_Offset_And_Sensors(labels, type == 1);
    if (a.empty()) return;
    const std::string columns = "#  " + Joined(a, " %5.1f\xC2\xB0  ");
    const int cells = static_cast<int>(a.size());
    for (float f : Frequencies()) {
        template_.push_back(columns + Sprintf("   (linear Coefficients for %6.3f GHz!)", f));
        Write_Rows("TL=", rows, cells, labels);
        if (type != 1) continue;
        template_.push_back(columns + Sprintf("   (quadratic Coefficients for %6.3f GHz!)", f));
        Write_Rows("TQ=", rows, cells, labels);
    }
}

// One row per angle and frequency, angles outermost.
void TEditRetrievalFile::Write_Tmr_Coefficients() {
    const int type = TypeRetCB.ItemIndex();
    if (type == 2) return;
    const std::vector<float> f = Frequencies();
    std::vector<std::string> labels;
    for (float a : Angles_Descending())
        for (float v : f) labels.push_back(Sprintf("# F=%6.2f GHz, Ang=%4.1f\xC2\xB0", v, a));
    const int rows = static_cast<int>(labels.size());
    template_.push_back("# >>>>>>>>>>>>>>>>>>Offsets<<<<<<<<<<<<<<<<<");
    Write_Rows("OS=", rows, 1, labels);
    template_.push_back("# >>>>>>>>>>>>>Sensor Coefficients<<<<<<<<<<<");
    if (f.empty()) return;
    template_.push_back("#  T.-Sensor   H.-Sensor   P.-Sensor    (linear Coefficients)");
    Write_Rows("TL=", rows, 3, labels);
    if (type != 1) return;
    template_.push_back("#  T.-Sensor   H.-Sensor   P.-Sensor    (quadratic Coefficients)");
    Write_Rows("TQ=", rows, 3, labels);
}

void TEditRetrievalFile::Write_Header() {
    const int product = ProductRetCB.ItemIndex(), type = TypeRetCB.ItemIndex(),
              basis = RetBasisCB.ItemIndex();
    const bool tmr = product == 6;
    auto& t = template_;
    t.push_back(Sprintf("%d     # Retrieval File ID-Code", 6795005));
    t.push_back("#");
    t.push_back("# Retrieval Product :   " + Without_Leading_Blanks(ProductRetCB.Item(product)));
    t.push_back(Sprintf("RP=%d", product));
    t.push_back("# Retrieval Type    :   " + Without_Leading_Blanks(TypeRetCB.Item(type)));
    t.push_back(Sprintf("RT=%d", type));
    t.push_back("# Retrieval based on:   " + Without_Leading_Blanks(RetBasisCB.Item(basis)));
    t.push_back(Sprintf("RB=%d", basis));
    t.push_back("# Customer ID       :   " + CustID.Text());
    t.push_back("CC=" + CustomCode.Text());
    t.push_back("# Data Base");
    t.push_back("DB=" + DataBase.Text());
    t.push_back("# Version Number");
    t.push_back(Sprintf("VN=%d", Edit_to_Int(VersionNumber)));
    t.push_back("# Retrieval Validity       :   " + RetVal.Text());
    t.push_back("# Radiosonde Info          :   " + Radiosonds.Text());
    t.push_back("# Cloud Analysis Algorithm :   " + CloudAna.Text());
    t.push_back("# Other Topics             :   " + OtherTopics.Text());
    t.insert(t.end(), {"#", "#", "# -----------------Retrieval Input Parameters--------------------", "#",
                       "# >>>>>>>>>>>>>>>>>>>Meteorological Sensors<<<<<<<<<<<<<<<<<<<<<<"});
    t.push_back("#       Environmental Surface Temperature Sensor");
    t.push_back(Sprintf("TS=%d", SensTempCB.Checked() ? 1 : 0));
    t.push_back("#       Surface Humidity Sensor");
    t.push_back(Sprintf("HS=%d", SensHumCB.Checked() ? 1 : 0));
    t.push_back("#       Barometric Pressure Sensor");
    t.push_back(Sprintf("PS=%d", SensPressCB.Checked() ? 1 : 0));
    t.push_back("#       Infrared Radiometer");
    t.push_back(Sprintf("IS=%d", IRRCB.Checked() ? 1 : 0));
    t.push_back("#");
    if (type == 2) {
        t.push_back("# >>>>>>Number of intermediate knots (Neural Network only!)<<<<<<");
        t.push_back(Sprintf("NK=%d", Edit_to_Int(KnotLayers)));
    }
    static constexpr const char* kFrequencyHeadings[2][2] = {
        {"# >>>>>>>>Brightness Temp. at following Frequencies [GHz]:<<<<<<<",
         "# >>>>>>>>Tmr given at following frequencies [GHz], 10 max.:<<<<<<<"},
        {"# >>>>>>>>Optical Thickness at following Frequencies [GHz]:<<<<<<",
         "# >>>>>>>>Tmr given at following optical thicknesses, 10 max.:<<<<<<"}};
    t.push_back(kFrequencyHeadings[basis == 1 ? 1 : 0][tmr ? 1 : 0]);
    t.push_back("FR=" + Joined(Frequencies(), " %6.3f   "));
    t.push_back(tmr ? "# >>>>>>>>Tmr calculated at following Angles [\xC2\xB0], 20 max.:<<<<<<"
                    : "# >>>>>>>>Measurements are performed at following Angles [\xC2\xB0]:<<<<<<");
    t.push_back(product == 3 ? Sprintf("AG=%4.1f", Edit_to_Float(AngEdit))
                             : "AG=" + Joined(Angles_Descending(), " %4.1f   "));
    t.insert(t.end(), {"#", "#"});
    if (product >= 3 && product <= 5) {
        t.push_back("# ------------------Retrieval Output Parameters------------------");
        t.push_back("#");
        t.push_back(product == 5 ? "# >>>>>>>>>>Rel. Humidity at following Altitudes [m]:<<<<<<<<<<<<"
                                 : "# >>>>>>>>>>>>Temperature at following Altitudes [m]:<<<<<<<<<<<<");
        t.push_back("AL=" + Joined(Altitudes(), " %d   "));
    }
    t.push_back("# ---------------------Retrieval Coefficients--------------------");
    t.push_back("#");
}

void TEditRetrievalFile::TemplateRetClick() {
    if (Editor.LineCount() > 1 && !(YesNoDialog && Form1 && YesNoDialog->decide(Form1->TextTable[658])))
        return;
    Editor.Clear();
    template_.clear();
    Write_Header();
    const int product = std::clamp(ProductRetCB.ItemIndex(), 0, 6);
    switch (kProducts[product].Kind) {
        case Product_Template::Angle:
            Write_Angle_Coefficients();
            break;
        case Product_Template::Altitude:
            Write_Altitude_Coefficients();
            break;
        case Product_Template::BoundaryLayer:
            Write_BL_Coefficients();
            break;
        case Product_Template::Tmr:
            Write_Tmr_Coefficients();
            break;
    }
    std::string text;
    for (std::size_t i = 0; i < template_.size(); ++i) text += (i ? "\n" : "") + template_[i];
    Editor.SetText(text);
    template_.clear();
    RetFileName.SetCaption(std::string(kProducts[product].Prefix) +
                           kTypeParts[std::clamp(TypeRetCB.ItemIndex(), 0, 2)] + CustomCode.Text() + "_" +
                           Sprintf("V%d", Edit_to_Int(VersionNumber)) + ".RET");
}
