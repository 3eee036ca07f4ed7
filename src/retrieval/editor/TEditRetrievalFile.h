// The "Retrieval Definition" window: a plain-text editor for retrieval definition texts, and the
// settings (product, type, basis, sensors, frequencies, angles, altitudes, network knots) from
// which it generates a template and against which a text is checked when it is saved.
#pragma once

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/FontDialog.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/OpenDialog.h"
#include "platform/RichEdit.h"

class TEditRetrievalFile : public plat::Form {
  public:
    TEditRetrievalFile();

    // ---- Controls
    plat::Label Label1{this, "Filename: "};
    plat::Label RetFileName{this, "NoName.RET"};
    plat::RichEdit Editor{this};

    plat::GroupBox Category{this, "Category"};
    plat::Label TypeLabel{&Category, "Retrieval Type:"};
    plat::ComboBox TypeRetCB{&Category};
    plat::Label ProductLabel{&Category, "Product:"};
    plat::ComboBox ProductRetCB{&Category};
    plat::Label CustomLabel{&Category, "Customer Code:"};
    plat::Edit CustomCode{&Category};
    plat::Label DataBaseLabel{&Category, "Data Base:"};
    plat::Edit DataBase{&Category, "      1"};
    plat::Label VersionLabel{&Category, "Version Number:"};
    plat::Edit VersionNumber{&Category, "      1"};

    plat::GroupBox GroupBox1{this, "Included Sensors"};
    plat::CheckBox SensHumCB{&GroupBox1, "Humidity"};
    plat::CheckBox SensTempCB{&GroupBox1, "Temperature"};
    plat::CheckBox SensPressCB{&GroupBox1, "Pressure"};
    plat::CheckBox IRRCB{&GroupBox1, "Infrared Radiometer"};

    plat::GroupBox GroupBox2{this, "Numerical Definitions"};
    plat::Label BasisLabel{&GroupBox2, "Retrieval based on:"};
    plat::ComboBox RetBasisCB{&GroupBox2};
    plat::GroupBox FrqGB{&GroupBox2, "Frequency Definition"};
    plat::ComboBox FreqCB{&FrqGB};
    plat::Button AddFreqBut{&FrqGB, "&Add Frq."};
    plat::Button DelFreqBut{&FrqGB, "&Delete"};
    plat::GroupBox AltGB{&GroupBox2, "Altitude Definition"};
    plat::ComboBox AltCB{&AltGB};
    plat::Button AddAltBut{&AltGB, "&Add Alt."};
    plat::Button DelAltBut{&AltGB, "&Delete"};
    plat::GroupBox AngGB{&GroupBox2, "Elevation Angles"};
    plat::ComboBox AngCB{&AngGB};
    plat::Button AddAngBut{&AngGB, "&Add Ang."};
    plat::Button DelAngBut{&AngGB, "&Delete"};
    plat::Label AngEditLabel{&GroupBox2, "Elevation Angle:"};
    plat::Edit AngEdit{&GroupBox2, "       90 \xC2\xB0"};
    plat::GroupBox NNGB{&GroupBox2, "Neural Network Par."};
    plat::Label KnotLabel1{&NNGB, "number of inter-"};
    plat::Label KnotLabel2{&NNGB, "mediate knots:"};
    plat::Edit KnotLayers{&NNGB, "   4"};

    plat::GroupBox GroupBox3{this, "Systematic Comments"};
    plat::Label CloudAnaLabel{&GroupBox3, "Cloud Analysis:"};
    plat::Edit CloudAna{&GroupBox3};
    plat::Label CustIDLabel{&GroupBox3, "Customer ID:"};
    plat::Edit CustID{&GroupBox3};
    plat::Label RadiosondsLabel{&GroupBox3, "Radiosondes:"};
    plat::Edit Radiosonds{&GroupBox3};
    plat::Label RetValLabel{&GroupBox3, "Retriev. Validity:"};
    plat::Edit RetVal{&GroupBox3};
    plat::Label OtherTopicsLabel{&GroupBox3, "Other Topics:"};
    plat::Edit OtherTopics{&GroupBox3};

    plat::Button LoadRetFileBut{this, "&Load Retrieval File"};
    plat::Button TemplateRet{this, "&Generate Template"};
    plat::Button SaveRetFileBut{this, "&Save Retrieval File"};
    plat::Button LoadDataMatrixBut{this, "Load Data &Matrix"};
    plat::Button PrintTextBut{this, "&Print Text Window"};
    plat::Button Button1{this, "&Close"};
    plat::Button BitBtn7{this, "?"};

    plat::OpenDialog OpenRetFile;
    plat::OpenDialog OpenMatrix;
    plat::FontDialog FontDialog2;

    // ---- Window and list handlers
    void FormActivate();
    void FormShow();
    void TypeRetCBChange();
    void ProductRetCBChange();
    void AddFreqButClick();
    void AddAltButClick();
    void AddAngButClick();
    void DelFreqButClick();
    void DelAltButClick();
    void DelAngButClick();
    void AngEditExit();
    void AngEditKeyPress(char& key);
    void EditorContextPopup();
    void Button1Click() { Close(); }

    // ---- Template, files and checks
    void TemplateRetClick();
    void LoadRetFileButClick();
    void SaveRetFileButClick();
    void LoadDataMatrixButClick();
    void PrintTextButClick();
    void BitBtn7Click();
    // True when every key line the current selections require is present.
    bool Check_Definition_Lines();
    // True when all checked lines agree with the window; rewrites them as it goes and shows the
    // message of the first disagreement.
    bool Check_Consistency();

    // ---- Value readers: the leading number of a text (0 when it has none)
    static double Edit_to_Float(const plat::Edit& edit) { return Text_to_Float(edit.Text()); }
    static int Edit_to_Int(const plat::Edit& edit) { return Text_to_Int(edit.Text()); }
    static double Item_to_Float(const plat::ComboBox& list, int index) {
        return Text_to_Float(list.Item(index));
    }
    static int Item_to_Int(const plat::ComboBox& list, int index) { return Text_to_Int(list.Item(index)); }
    static double Text_to_Float(const std::string& text);
    static int Text_to_Int(const std::string& text);

    // ---- Text utilities shared with other windows
    static int Parse_Number_Line(std::string& line, float* values, int capacity);
    static void Replace_Number_Column(std::string& line, int column, std::string& text);
    static std::string Extract_File_Name(const std::string& path);
    // Sorts the altitude list ascending (at most 200 entries).
    void Sort_Altitudes();

  private:
    void Build_Layout();
    void Apply_Type_Rule();
    void Apply_Product_Rule(int product, bool singleAngleHumidity);
    void Show_Angle_Input(bool single);
    float Snap_To_Elevation_Grid(double angle) const;
    void Insert_Angle(float angle);
    static void Delete_Selected(plat::ComboBox& list);

    // Template pieces (each appends its lines to template_).
    void Write_Header();
    void Write_Angle_Coefficients();
    void Write_Altitude_Coefficients();
    void Write_BL_Coefficients();
    void Write_Tmr_Coefficients();
    void Write_Rows(const std::string& key, int rows, int cells, const std::vector<std::string>& labels);
    void Write_Sensor_Blocks(const std::vector<std::string>& labels, bool quadratic);
    void Write_Offset_And_Sensors(const std::vector<std::string>& labels, bool quadratic);
    void Write_Network_Matrices(const std::vector<std::string>& labels,
                                const std::vector<std::string>& inputColumns);
    std::vector<float> Frequencies() const;
    std::vector<float> Angles_Descending() const;
    std::vector<int> Altitudes() const;
    std::vector<std::string> Checked_Sensor_Names() const;
    std::vector<std::string> template_;

    // Saving
    bool Check_Block(int& line, const std::string& key);
    std::string Normalised_Line(const std::string& line, int& message) const;
    std::string Row_Label(const std::string& key, int row) const;
    void Show_Message(int text) const;
};

extern plat::Lazy_Form<TEditRetrievalFile> EditRetrievalFile;
