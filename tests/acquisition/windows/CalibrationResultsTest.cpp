// The calibration codes against the simulated radiometer: the stored calibration and the latest
// results shown in the calibration-results window, the window opened with one group or both,
// and the spline onto a spectrum channel set as the window lists it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "calibration/TAbsCal.h"
#include "calibration/TCalRes.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace {

using acqtest::AcquisitionTest;

class CalibrationResultsTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        saved_ = {RAD.Rec1_Channels[0], RAD.Rec2_Channels[0]};
        RAD.Spectrum_Channels = 0;
        CalRes->Close();
        OKMess->Close();
        for (bool newGroup : {false, true})
            for (int r = 0; r < 2; ++r) {
                const TCalRes::Column c = CalRes->Receiver(newGroup, r);
                c.CalType->SetCaption("Data");
                for (plat::ListBox* l : {c.GainLB, c.TsysLB, c.NDLB, c.AlLB}) l->ClearItems();
            }
        // Conditions whose texts show the two groups' formats apart.
        for (sim::CalibrationRecord* rec : {&Inst().StoredCalibration, &Inst().NewCalibration}) {
            rec->Time = {TForm1::DateTime_to_Sec2001(25, 1, 2, 3, 4, 5),
                         TForm1::DateTime_to_Sec2001(24, 12, 31, 23, 59, 58)};
            rec->EnvTemp = {293.2, 94.3};
            rec->Pressure = {1013.2, 950.4};
            rec->Hot = {295.5, 296.0};
            rec->Cold = {77.4, 7.3};
        }
    }
    void TearDown() override {
        RAD.Spectrum_Channels = 0;
        RAD.Rec1_Channels[0] = saved_[0];
        RAD.Rec2_Channels[0] = saved_[1];
        CalRes->Close();
        OKMess->Close();
        AcquisitionTest::TearDown();
    }
    // The texts of a receiver column: type, date/time, environment, pressure, hot/cold.
    static std::vector<std::string> Labels(bool newGroup, int receiver) {
        const TCalRes::Column c = CalRes->Receiver(newGroup, receiver);
        return {c.CalType->Caption(), c.DateTime->Caption(), c.EnvTemp->Caption(), c.Press->Caption(),
                c.HCTemp->Caption()};
    }
    // The receiver's channels as the instrument reports them.
    std::vector<sim::CalibrationChannel> Channels(const sim::CalibrationRecord& rec, int receiver) {
        return sim::Record_Channels(Inst(), rec, receiver);
    }
    std::array<std::int32_t, 2> saved_{};
};

TEST_F(CalibrationResultsTest, StoredCalibrationFillsTheFirstGroup) {
    sim::CalibrationRecord& rec = Inst().StoredCalibration;
    rec.Channels = {Channels(rec, 0), Channels(rec, 1)};
    rec.Channels[0][6].Valid = false;    // the receiver's last channel is left out
    rec.Channels[0][0].Alpha = -0.0001;  // alpha of the calibration file is signed
    ASSERT_TRUE(Run(26));
    EXPECT_EQ(Inst().CommandLetters(), "L5");
    EXPECT_EQ(CalRes->Caption(), "Calibration Results: " + RAD.Model_Name[3]);
    EXPECT_EQ(Labels(false, 0), (std::vector<std::string>{"ABSOLUTE", "02-01-2025  03:04:05", "293.2 K",
                                                          "1013.2 mbar", "295.5 K /  77.4 K"}));
    EXPECT_EQ(Labels(false, 1), (std::vector<std::string>{"SKY-TIPPING", "31-12-2024  23:59:58", " 94.3 K",
                                                          " 950.4 mbar", "296.0 K /   7.3 K"}));
    const TCalRes::Column r1 = CalRes->Receiver(false, 0), r2 = CalRes->Receiver(false, 1);
    EXPECT_EQ(r1.GainLB->Items(),
              (std::vector<std::string>{"22.240: 1.000 mV/K", "23.040: 1.100 mV/K", "23.840: 1.200 mV/K",
                                        "25.440: 1.300 mV/K", "26.240: 1.400 mV/K", "27.840: 1.500 mV/K"}));
    EXPECT_EQ(r2.GainLB->Item(0), "51.260:  1.700 mV/K");
    EXPECT_EQ(r2.GainLB->ItemCount(), 7);
    EXPECT_EQ(r1.TsysLB->Item(1), "23.040: 410.0 K");
    EXPECT_EQ(r1.NDLB->Item(1), "23.040: 151.0 K");
    EXPECT_EQ(r1.AlLB->Item(0), "22.240: -0.0001");
    EXPECT_EQ(r2.AlLB->Item(6), "58.000: 0.0266");
    EXPECT_EQ(r1.AlLB->ItemCount(), 6);
    // Read again: the lists are rebuilt, not appended to.
    ASSERT_TRUE(Run(26));
    EXPECT_EQ(r2.TsysLB->ItemCount(), 7);
    EXPECT_FALSE(CalRes->Visible());  // the reads alone do not open the window
}

TEST_F(CalibrationResultsTest, NewResultsFillTheSecondGroup) {
    sim::CalibrationRecord& rec = Inst().NewCalibration;
    rec.Type = {2, 7};  // an unknown type leaves its label alone
    ASSERT_TRUE(Run(27));
    EXPECT_EQ(Inst().CommandLetters(), "L6");
    EXPECT_EQ(CalRes->Caption(), "Calibration Results: " + RAD.Model_Name[3] + " (Master)");
    EXPECT_EQ(Labels(true, 0), (std::vector<std::string>{"SKY-TIPPING", "02-01-2025  03:04:05", "293.2 K",
                                                         "1013.2 mbar", "295.5 K / 77.4 K"}));
    EXPECT_EQ(Labels(true, 1), (std::vector<std::string>{"Data", "31-12-2024  23:59:58", "94.3 K",
                                                         "950.4 mbar", "296.0 K / 7.3 K"}));
    const TCalRes::Column r1 = CalRes->Receiver(true, 0), r2 = CalRes->Receiver(true, 1);
    EXPECT_EQ(r1.GainLB->Item(0), "22.240:  1.000 mV/K");
    EXPECT_EQ(r2.TsysLB->Item(0), "51.260: 470.0 K");
    EXPECT_EQ(r2.NDLB->Item(6), "58.000: 163.0 K");
    EXPECT_EQ(r1.AlLB->Item(6), "31.400: 0.0189");
    for (plat::ListBox* l : {r1.GainLB, r1.TsysLB, r1.NDLB, r1.AlLB, r2.GainLB, r2.TsysLB, r2.NDLB, r2.AlLB})
        EXPECT_EQ(l->ItemCount(), 7);
    // The first group is not touched, and a model code beyond the model table names no instrument.
    EXPECT_EQ(CalRes->Rec1GainLB.ItemCount(), 0);
    rec.Model = 200;
    ASSERT_TRUE(Run(27));
    EXPECT_EQ(CalRes->Caption(), "Calibration Results: " + RAD.Model_Name[0] + " (Master)");
}

TEST_F(CalibrationResultsTest, CalibrationResultsShowBothGroupsAndCurrentCalibrationTheFirstAlone) {
    Inst().NewCalibration.Type = {2, 2};
    ASSERT_TRUE(Run(28));
    EXPECT_EQ(Inst().CommandLetters(), "L5 L6");
    ASSERT_TRUE(CalRes->Visible());
    EXPECT_TRUE(CalRes->NewCal.Visible());
    EXPECT_EQ(CalRes->ClientHeight(), 638);
    EXPECT_EQ(CalRes->PrevCal.Caption(), "Previous Calibration");
    EXPECT_EQ(CalRes->Rec1CalType.Caption(), "ABSOLUTE");
    EXPECT_EQ(CalRes->NRec1CalType.Caption(), "SKY-TIPPING");
    EXPECT_EQ(AbsCal->Left(), Form1->Left());

    CalRes->Close();
    ASSERT_TRUE(Run(29));
    EXPECT_EQ(Inst().CommandLetters(), "L5 L6 L5");
    ASSERT_TRUE(CalRes->Visible());
    EXPECT_FALSE(CalRes->NewCal.Visible());
    EXPECT_EQ(CalRes->ClientHeight(), 320);
    EXPECT_EQ(CalRes->PrevCal.Caption(), "Current Calibration");
}

// The window is made at its first use: results that reach it before anything opened it make it
// on the main thread and show as in a window made at start.
TEST_F(CalibrationResultsTest, ResultsMakeTheWindowAtTheirFirstUse) {
    plat::Application::Instance().Release(CalRes.existing());
    CalRes = nullptr;
    CalRes.Arm();
    ASSERT_FALSE(CalRes.Created());
    Inst().NewCalibration.Type = {2, 2};
    ASSERT_TRUE(Run(28));
    ASSERT_TRUE(CalRes.Created());
    ASSERT_TRUE(CalRes->Visible());
    EXPECT_EQ(CalRes->ClientHeight(), 638);
    EXPECT_EQ(CalRes->Caption(), "Calibration Results: " + RAD.Model_Name[3] + " (Master)");
    EXPECT_EQ(CalRes->Rec1CalType.Caption(), "ABSOLUTE");
    EXPECT_EQ(CalRes->NRec1CalType.Caption(), "SKY-TIPPING");
    EXPECT_EQ(CalRes->Rec1GainLB.ItemCount(), 7);
    EXPECT_EQ(CalRes->NRec2TsysLB.Item(0), "51.260: 470.0 K");
}

TEST_F(CalibrationResultsTest, WithoutCalibrationFileOrWithACorruptedOne) {
    ASSERT_TRUE(Run(26));  // a calibration shown before
    ASSERT_GT(CalRes->Rec2GainLB.ItemCount(), 0);
    struct Case {
        int state;
        const char* message;
        bool windowShown;
    };
    for (const Case& c : {Case{0, "No calibration file found on radiometer PC!", false},
                          Case{2, "The calibration file on the radiometer", true}}) {
        SCOPED_TRACE(c.state);
        CalRes->Close();
        OKMess->Close();
        Inst().Config.CalibrationState = c.state;
        ASSERT_TRUE(Run(29));
        EXPECT_TRUE(OKMess->Visible());
        EXPECT_EQ(OKMess->Label1.Caption(), c.message);
        EXPECT_EQ(CalRes->Visible(), c.windowShown);
        for (int r = 0; r < 2; ++r) {
            const TCalRes::Column col = CalRes->Receiver(false, r);
            for (plat::ListBox* l : {col.GainLB, col.TsysLB, col.NDLB, col.AlLB})
                EXPECT_EQ(l->ItemCount(), 0);
        }
    }
    // No file: the labels were emptied; a corrupted file leaves them as they were.
    EXPECT_EQ(Labels(false, 0), std::vector<std::string>(5, ""));
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

TEST_F(CalibrationResultsTest, MoreChannelsThanTheTablesHoldAreRefusedAndNoWindowOpens) {
    sim::CalibrationRecord& rec = Inst().StoredCalibration;
    rec.Channels[0] = std::vector<sim::CalibrationChannel>(11, sim::Default_Channel(22.0, 0));
    RAD.Cal_Rec1_Count = 7;
    ASSERT_TRUE(Run(29));
    EXPECT_EQ(ErrorWindowRoutine(), "TUtility::Get_Calib_Data()");
    EXPECT_FALSE(CalRes->Visible());
    EXPECT_EQ(RAD.Cal_Rec1_Count, 7);  // nothing of the refused reply's channels stored
}

// ---- The spline, computed here from its linear system

// The natural cubic spline through (x, y) at t: the second derivatives solved from the full
// system by Gaussian elimination, the cubic of the interval holding t (the end intervals beyond).
double Natural_Spline(const std::vector<double>& x, const std::vector<double>& y, double t) {
    const std::size_t n = x.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    a[0][0] = a[n - 1][n - 1] = 1.0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
        a[i][i - 1] = h0;
        a[i][i] = 2.0 * (h0 + h1);
        a[i][i + 1] = h1;
        a[i][n] = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
    }
    for (std::size_t col = 0; col < n; ++col) {
        for (std::size_t row = col + 1; row < n; ++row) {
            const double f = a[row][col] / a[col][col];
            for (std::size_t k = col; k <= n; ++k) a[row][k] -= f * a[col][k];
        }
    }
    std::vector<double> m(n);
    for (std::size_t i = n; i-- > 0;) {
        double s = a[i][n];
        for (std::size_t k = i + 1; k < n; ++k) s -= a[i][k] * m[k];
        m[i] = s / a[i][i];
    }
    std::size_t k = 0;
    while (k + 2 < n && t > x[k + 1]) ++k;
    const double h = x[k + 1] - x[k], l = x[k + 1] - t, r = t - x[k];
    return m[k] * l * l * l / (6 * h) + m[k + 1] * r * r * r / (6 * h) + (y[k] / h - m[k] * h / 6) * l +
           (y[k + 1] / h - m[k + 1] * h / 6) * r;
}

TEST_F(CalibrationResultsTest, SpectrumChannelsTakeTheSplineThroughTheChannelValues) {
    // The master's configuration: seven channels per receiver and a spectrum of 12 + 8 channels.
    const auto& f1 = Inst().Config.Rec1;
    const auto& f2 = Inst().Config.Rec2;
    ASSERT_EQ(f1.size(), 7u);
    ASSERT_EQ(f2.size(), 7u);
    RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
    for (std::size_t i = 0; i < 7; ++i) {
        RAD.Rec1_Frequencies[0][i] = static_cast<float>(f1[i]);
        RAD.Rec2_Frequencies[0][i] = static_cast<float>(f2[i]);
    }
    std::vector<double> targets;
    for (int j = 0; j < 12; ++j) targets.push_back(22.0 + 0.8 * j);  // 22.0 lies below the first channel
    for (double t : {51.0, 52.0, 53.0, 54.0, 55.0, 56.0, 57.0, 60.0})
        targets.push_back(t);  // 60 beyond the last
    RAD.Spectrum_Channels = 20;
    RAD.Spectrum_Split = 12;
    for (std::size_t j = 0; j < targets.size(); ++j)
        RAD.Spectrum_Frequencies[j] = static_cast<float>(targets[j]);

    // Knots: receiver 1, one 1 GHz beyond it continuing its last slope, receiver 2.
    const auto rec1 = Channels(Inst().NewCalibration, 0), rec2 = Channels(Inst().NewCalibration, 1);
    auto knots = [&](double sim::CalibrationChannel::*q, std::vector<double>& x, std::vector<double>& y) {
        auto add = [&](const sim::CalibrationChannel& c) {
            x.push_back(static_cast<float>(c.Frequency));  // the frequencies travel as float32
            y.push_back(c.*q);
        };
        for (const auto& c : rec1) add(c);
        x.push_back(x[6] + 1.0);
        y.push_back(y[6] + (y[6] - y[5]) / (x[6] - x[5]));
        for (const auto& c : rec2) add(c);
    };
    struct Quantity {
        double sim::CalibrationChannel::*member;
        plat::ListBox* TCalRes::Column::*list;
        double displayFactor, tolerance;
    };
    const Quantity quantities[] = {{&sim::CalibrationChannel::Gain, &TCalRes::Column::GainLB, 1000.0, 6e-4},
                                   {&sim::CalibrationChannel::Tsys, &TCalRes::Column::TsysLB, 1.0, 0.051},
                                   {&sim::CalibrationChannel::Alpha, &TCalRes::Column::AlLB, 1.0, 6e-5}};

    ASSERT_TRUE(Run(27));
    for (const Quantity& q : quantities) {
        std::vector<double> x, y;
        knots(q.member, x, y);
        for (int r = 0; r < 2; ++r) {
            const plat::ListBox& list = *(CalRes->Receiver(true, r).*q.list);
            ASSERT_EQ(list.ItemCount(), r == 0 ? 12 : 8);
            for (int i = 0; i < list.ItemCount(); ++i) {
                const double t = targets[static_cast<std::size_t>(r == 0 ? i : 12 + i)];
                double shownF = 0, shownV = 0;
                ASSERT_EQ(std::sscanf(list.Item(i).c_str(), "%lf: %lf", &shownF, &shownV), 2) << list.Item(i);
                EXPECT_NEAR(shownF, t, 6e-4);
                EXPECT_NEAR(shownV, Natural_Spline(x, y, static_cast<float>(t)) * q.displayFactor,
                            q.tolerance)
                    << list.Item(i);
            }
        }
    }

    // A receiver whose first channel is not valid shows no spectrum rows at all.
    Inst().NewCalibration.Channels = {rec1, rec2};
    Inst().NewCalibration.Channels[1][0].Valid = false;
    ASSERT_TRUE(Run(27));
    EXPECT_EQ(CalRes->NRec1GainLB.ItemCount(), 12);
    EXPECT_EQ(CalRes->NRec2GainLB.ItemCount(), 0);
}

}  // namespace
