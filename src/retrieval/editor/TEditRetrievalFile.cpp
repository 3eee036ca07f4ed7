#include "retrieval/editor/TEditRetrievalFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "retrieval/LineReader.h"

plat::Lazy_Form<TEditRetrievalFile> EditRetrievalFile{"EditRetrievalFile"};

namespace {

const plat::Font kArial{"Arial", -11};

plat::Font Styled(plat::Color color, bool bold = false) {
    plat::Font f = kArial;
    f.Color = color;
    f.SetBold(bold);
    return f;
}

constexpr int kMaxAltitudes = 200;

}  // namespace

TEditRetrievalFile::TEditRetrievalFile() {
    SetCaption("Retrieval Definition");
    SetClientSize(716, 462);
    SetFont(kArial);
    TypeRetCB.SetItems({"    Linear Regression", "  Quadratic Regression", "     Neural Network"});
    ProductRetCB.SetItems({"       Liquid Water Path (LWP)      ", "   Integrated Water Vapour (IWV)",
                           "        Zenith Wet / Dry Delay", "   Temperature Profile (Full Trop.)",
                           "Temperature Profile (Bound. Layer)", "             Humidity Profile",
                           "    Mean Atmospheric BT (Tmr)"});
    RetBasisCB.SetItems({"Brightness Temp.", "Optical Thickness"});
    for (plat::ComboBox* list : {&TypeRetCB, &ProductRetCB, &RetBasisCB}) {
        list->SetEditable(false);
        list->SetItemIndex(0);
    }
    for (plat::ComboBox* list : {&FreqCB, &AltCB, &AngCB}) list->SetEditable(true);
    for (plat::CheckBox* box : {&SensHumCB, &SensTempCB, &SensPressCB}) box->SetChecked(true);
    AngEdit.Hide();
    AngEditLabel.Hide();
    Editor.SetFont(plat::Font{"Courier New", -11});
    Editor.SetColors(plat::colors::Aqua, plat::colors::Blue);
    Editor.SetWordWrap(false);
    OpenRetFile.Filter = "Retrieval File (*.RET)|*.RET";
    OpenMatrix.Filter = "Retrieval Files (*.RET)|*.RET|Standard Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
    Build_Layout();

    OnActivate = [this] { FormActivate(); };
    OnShow = [this] { FormShow(); };
    TypeRetCB.OnChange = [this] { TypeRetCBChange(); };
    RetBasisCB.OnChange = [this] { TypeRetCBChange(); };
    ProductRetCB.OnChange = [this] { ProductRetCBChange(); };
    AddFreqBut.OnClick = [this] { AddFreqButClick(); };
    AddAltBut.OnClick = [this] { AddAltButClick(); };
    AddAngBut.OnClick = [this] { AddAngButClick(); };
    DelFreqBut.OnClick = [this] { DelFreqButClick(); };
    DelAltBut.OnClick = [this] { DelAltButClick(); };
    DelAngBut.OnClick = [this] { DelAngButClick(); };
    AngEdit.OnExit = [this] { AngEditExit(); };
    AngEdit.OnKeyPress = [this](char& key) { AngEditKeyPress(key); };
    Editor.OnContextPopup = [this](int, int) { EditorContextPopup(); };
    Button1.OnClick = [this] { Button1Click(); };
    TemplateRet.OnClick = [this] { TemplateRetClick(); };
    LoadRetFileBut.OnClick = [this] { LoadRetFileButClick(); };
    SaveRetFileBut.OnClick = [this] { SaveRetFileButClick(); };
    LoadDataMatrixBut.OnClick = [this] { LoadDataMatrixButClick(); };
    PrintTextBut.OnClick = [this] { PrintTextButClick(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
}

// The editor fills the upper left with the comments below it; category, sensors and numerical
// definitions are stacked on the right above the command buttons.
void TEditRetrievalFile::Build_Layout() {
    // Each caption leaves room for its longer translations before its box.
    Label1.SetBounds(8, 4, 100, 14);
    RetFileName.SetBounds(110, 4, 290, 14);
    RetFileName.SetFont(Styled(plat::colors::Green, true));
    Editor.SetBounds(8, 22, 390, 300);

    const plat::Font normal = kArial, green = Styled(plat::colors::Green), red = Styled(plat::colors::Red);
    for (plat::GroupBox* g : {&Category, &GroupBox1, &GroupBox2, &GroupBox3, &FrqGB, &AltGB, &AngGB, &NNGB})
        g->SetFont(Styled(plat::colors::WindowText, true));

    GroupBox3.SetBounds(8, 326, 390, 132);
    plat::Label* commentLabels[] = {&CloudAnaLabel, &CustIDLabel, &RadiosondsLabel, &RetValLabel,
                                    &OtherTopicsLabel};
    plat::Edit* comments[] = {&CloudAna, &CustID, &Radiosonds, &RetVal, &OtherTopics};
    for (int i = 0; i < 5; ++i) {
        commentLabels[i]->SetFont(normal);
        commentLabels[i]->SetBounds(8, 18 + 22 * i, 110, 14);
        comments[i]->SetFont(red);
        comments[i]->SetBounds(120, 16 + 22 * i, 262, 20);
    }

    // The right column is wide enough for the longest product name in its list.
    Category.SetBounds(406, 4, 302, 130);
    plat::Label* categoryLabels[] = {&TypeLabel, &ProductLabel, &CustomLabel, &DataBaseLabel, &VersionLabel};
    plat::Control* categoryInputs[] = {&TypeRetCB, &ProductRetCB, &CustomCode, &DataBase, &VersionNumber};
    for (int i = 0; i < 5; ++i) {
        categoryLabels[i]->SetFont(normal);
        categoryLabels[i]->SetBounds(8, 20 + 22 * i, 100, 14);
        categoryInputs[i]->SetFont(green);
        categoryInputs[i]->SetBounds(110, 16 + 22 * i, 184, 20);
    }

    GroupBox1.SetBounds(406, 138, 302, 54);
    plat::CheckBox* sensors[] = {&SensHumCB, &SensTempCB, &SensPressCB, &IRRCB};
    for (int i = 0; i < 4; ++i) {
        sensors[i]->SetFont(Styled(plat::colors::Blue));
        sensors[i]->SetBounds(8 + 146 * (i % 2), 16 + 18 * (i / 2), 144, 16);
    }

    GroupBox2.SetBounds(406, 196, 302, 192);
    struct ListGroup {
        plat::GroupBox* group;
        plat::ComboBox* list;
        plat::Button* add;
        plat::Button* del;
        int left, top, height;
    };
    // The upper row's titles stand below the outer group's frame line, with room for the taller
    // glyphs of other scripts.
    const ListGroup groups[] = {{&FrqGB, &FreqCB, &AddFreqBut, &DelFreqBut, 178, 20, 58},
                                {&AngGB, &AngCB, &AddAngBut, &DelAngBut, 178, 80, 62},
                                {&AltGB, &AltCB, &AddAltBut, &DelAltBut, 4, 20, 58}};
    for (const ListGroup& g : groups) {
        g.group->SetBounds(g.left, g.top, 120, g.height);
        g.list->SetFont(green);
        g.list->SetBounds(6, 16, 108, 20);
        g.add->SetFont(normal);
        g.add->SetBounds(6, 38, 56, 20);
        g.del->SetFont(normal);
        g.del->SetBounds(64, 38, 50, 20);
    }
    AngEditLabel.SetFont(Styled(plat::colors::Blue, true));
    AngEditLabel.SetBounds(184, 86, 108, 14);
    AngEdit.SetFont(Styled(plat::colors::Red, true));
    AngEdit.SetBounds(184, 104, 108, 20);
    NNGB.SetBounds(4, 80, 120, 62);
    KnotLabel1.SetFont(normal);
    KnotLabel1.SetBounds(6, 16, 80, 14);
    KnotLabel2.SetFont(normal);
    KnotLabel2.SetBounds(6, 32, 80, 14);
    KnotLayers.SetFont(green);
    KnotLayers.SetBounds(84, 26, 30, 20);
    BasisLabel.SetFont(normal);
    BasisLabel.SetBounds(8, 152, 110, 14);
    RetBasisCB.SetFont(green);
    RetBasisCB.SetBounds(120, 148, 174, 20);

    LoadRetFileBut.SetBounds(406, 394, 149, 20);
    TemplateRet.SetBounds(559, 394, 149, 20);
    SaveRetFileBut.SetBounds(406, 416, 149, 20);
    LoadDataMatrixBut.SetBounds(559, 416, 149, 20);
    PrintTextBut.SetBounds(406, 438, 149, 20);
    Button1.SetBounds(559, 438, 115, 20);
    BitBtn7.SetBounds(678, 438, 30, 20);
}

// ---- Visibility rules

void TEditRetrievalFile::Apply_Type_Rule() {
    NNGB.SetVisible(TypeRetCB.ItemIndex() == 2);
}

void TEditRetrievalFile::Show_Angle_Input(bool single) {
    AngGB.SetVisible(!single);
    AngEdit.SetVisible(single);
    AngEditLabel.SetVisible(single);
}

// The tropospheric temperature profile takes a single angle; on activation so does the
// humidity profile.
void TEditRetrievalFile::Apply_Product_Rule(int product, bool singleAngleHumidity) {
    FrqGB.Show();
    Show_Angle_Input(product == 3 || (singleAngleHumidity && product == 5));
    AltGB.SetVisible(product >= 3 && product <= 5);
}

void TEditRetrievalFile::FormActivate() {
    Apply_Type_Rule();
    Apply_Product_Rule(ProductRetCB.ItemIndex(), true);
}

void TEditRetrievalFile::TypeRetCBChange() {
    Apply_Type_Rule();
}

void TEditRetrievalFile::ProductRetCBChange() {
    Apply_Product_Rule(ProductRetCB.ItemIndex(), false);
}

// ---- Value readers

double TEditRetrievalFile::Text_to_Float(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

int TEditRetrievalFile::Text_to_Int(const std::string& text) {
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

int TEditRetrievalFile::Parse_Number_Line(std::string& line, float* values, int capacity) {
    return ::Parse_Number_Line(line, values, capacity);
}

void TEditRetrievalFile::Replace_Number_Column(std::string& line, int column, std::string& text) {
    ::Replace_Number_Column(line, column, text);
}

std::string TEditRetrievalFile::Extract_File_Name(const std::string& path) {
    return ::Extract_File_Name(path);
}

// ---- List editing

void TEditRetrievalFile::AddFreqButClick() {
    const std::string typed = FreqCB.Text();
    const double f = Text_to_Float(typed);
    const auto hundredths = [](double v) { return std::floor((1000.0 * v + 1.0) / 10.0) / 100.0; };
    double stored = 0;
    if (f >= 50.7 && f <= 59.9)
        stored = hundredths(f);  // oxygen band
    else if (f >= 22.1 && f <= 32.0)
        stored = hundredths(f);  // water-vapour band
    else if (f == 36.5 || f == 90.0)
        stored = f;  // window channels
    else if (f >= 165.0 && f <= 200.0)
        stored = hundredths(f);
    else
        return;
    for (int i = 0; i < FreqCB.ItemCount(); ++i)
        if (std::fabs(Item_to_Float(FreqCB, i) - stored) < 0.001) return;
    FreqCB.AddItem(Sprintf("%6.3f GHz", stored));
    FreqCB.SetText(typed);
}

void TEditRetrievalFile::Sort_Altitudes() {
    std::vector<int> h;
    for (int i = 0; i < AltCB.ItemCount() && i < kMaxAltitudes; ++i) h.push_back(Item_to_Int(AltCB, i));
    // A stable insertion sort, ascending.
    for (std::size_t i = 1; i < h.size(); ++i)
        for (std::size_t j = i; j > 0 && h[j - 1] > h[j]; --j) std::swap(h[j - 1], h[j]);
    std::vector<std::string> items;
    for (int v : h) items.push_back(Sprintf("%d m", v));
    AltCB.SetItems(items);
}

void TEditRetrievalFile::AddAltButClick() {
    const std::string typed = AltCB.Text();
    const int h = Text_to_Int(typed);
    if (h < 0 || h >= 20000) return;
    bool present = false;
    for (int i = 0; i < AltCB.ItemCount(); ++i) present = present || Item_to_Int(AltCB, i) == h;
    if (!present) {
        if (AltCB.ItemCount() >= kMaxAltitudes) return;
        AltCB.AddItem(Sprintf("%d m", h));
    }
    Sort_Altitudes();
    AltCB.SetText(typed);
}

// Angles go down onto the positioner's grid (multiples of the master's elevation step); an angle
// already on the grid stays.
float TEditRetrievalFile::Snap_To_Elevation_Grid(double angle) const {
    const double step = RAD.Elevation_Resolution[0];
    if (!(step > 0)) return static_cast<float>(angle);
    return static_cast<float>(std::floor(angle / step + 1e-4) * step);
}

// The list keeps its entries sorted by their text, which for entries of this one format is
// ascending angle.
void TEditRetrievalFile::Insert_Angle(float angle) {
    std::vector<std::string> items = AngCB.Items();
    const std::string entry = Sprintf(" %4.1f\xC2\xB0", angle);
    items.insert(std::upper_bound(items.begin(), items.end(), entry), entry);
    AngCB.SetItems(items);
}

void TEditRetrievalFile::AddAngButClick() {
    const std::string typed = AngCB.Text();
    const double a = Text_to_Float(typed);
    if (!(a > 0 && a <= 90)) return;
    Insert_Angle(Snap_To_Elevation_Grid(a));
    AngCB.SetText(typed);
}

void TEditRetrievalFile::AngEditExit() {
    const double a = Edit_to_Float(AngEdit);
    if (a > 0 && a <= 90) AngEdit.SetText(Sprintf("    %4.1f\xC2\xB0", Snap_To_Elevation_Grid(a)));
    AngEdit.Repaint();
}

void TEditRetrievalFile::AngEditKeyPress(char& key) {
    if (key == 13) AngEditExit();
}

void TEditRetrievalFile::Delete_Selected(plat::ComboBox& list) {
    const int index = list.ItemIndex();
    if (index < 0) return;
    std::vector<std::string> items = list.Items();
    items.erase(items.begin() + index);
    list.SetItems(items);
    list.Repaint();
}

void TEditRetrievalFile::DelFreqButClick() {
    Delete_Selected(FreqCB);
}
void TEditRetrievalFile::DelAltButClick() {
    Delete_Selected(AltCB);
}
void TEditRetrievalFile::DelAngButClick() {
    Delete_Selected(AngCB);
}

void TEditRetrievalFile::EditorContextPopup() {
    FontDialog2.Font = Editor.GetFont();
    if (FontDialog2.Execute()) Editor.SetFont(FontDialog2.Font);
}

// The window returns to its design size whenever it is shown.
void TEditRetrievalFile::FormShow() {
    SetConstraints(0, 0, 0, 0);
    SetClientSize(716, 462);
    SetConstraints(Width(), Height(), Width(), Height());
}
