// The calibration replies "L5" and "L6" and their spline onto a spectrum channel set.
#include <gtest/gtest.h>

#include "acquisition/AcquisitionTestSupport.h"
#include "sim/SimFrame.h"

namespace {

using sim::Packer;

class CalibrationDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RAD.Spectrum_Channels = 0;
        RAD.Rec1_Channels[0] = 7;
        RAD.Rec2_Channels[0] = 7;
    }
    void TearDown() override { RAD.Spectrum_Channels = 0; }
    TUtility& Worker() { return *RAD.Utility[0]; }
    // The head of a reply and two receivers of seven channels.
    static void Head(Packer& p) {
        p.u8(3).u8(1).u8(2).i32(700000000).i32(700000100);
        for (int i = 0; i < 8; ++i) p.u16(29315);
        p.u8(7);
        for (int i = 0; i < 7; ++i) p.f32(22.0f + static_cast<float>(i));
        p.u8(7);
        for (int i = 0; i < 7; ++i) p.f32(51.0f + static_cast<float>(i));
    }
};

TEST_F(CalibrationDataTest, NewResultsPerReceiverWithMaskAndUnsignedAlpha) {
    Packer p;
    Head(p);
    for (int receiver = 0; receiver < 2; ++receiver) {
        p.u8(receiver == 0 ? 0x7F : 0x7E);  // receiver 2 leaves out its last channel
        for (int i = 0; i < 7; ++i) p.u16(5000);
        for (int i = 0; i < 7; ++i) p.u16(1000);
        for (int i = 0; i < 7; ++i) p.u16(3000);
        for (int i = 0; i < 7; ++i) p.u16(0xFFFF);
    }
    ASSERT_TRUE(Worker().Parse_New_Calib_Data(p.data.data(), static_cast<int>(p.data.size())));
    EXPECT_EQ(RAD.Rec2_Cal_Type[0], 2);
    EXPECT_NEAR(RAD.Rec1_Cal_Env_Temp[0], 293.15f, 1e-3);
    EXPECT_NEAR(RAD.Cal_Gain[0][0] * 1000.0f, 1.0f, 1e-6);  // shown as 1.000 mV/K
    EXPECT_FLOAT_EQ(RAD.Cal_Alpha[0][13], 6.5535f);
    EXPECT_EQ(RAD.Cal_Channel_Valid[6], 1);
    EXPECT_EQ(RAD.Cal_Channel_Valid[13], 0);
    EXPECT_EQ(RAD.Cal_Channel_Valid[7], 1);
    // Cut short: refused.
    EXPECT_FALSE(Worker().Parse_New_Calib_Data(p.data.data(), static_cast<int>(p.data.size()) - 1));
    // More receiver-1 channels than the frequency table holds (10): refused before any is stored.
    Packer wide;
    for (int i = 0; i < 27; ++i) wide.u8(0);
    wide.u8(11);
    for (int i = 0; i < 11; ++i) wide.f32(99.0f);
    EXPECT_FALSE(Worker().Parse_New_Calib_Data(wide.data.data(), static_cast<int>(wide.data.size())));
    EXPECT_EQ(RAD.Cal_Rec1_Count, 7);
    EXPECT_FLOAT_EQ(RAD.Cal_Rec1_Frequencies[0], 22.0f);
}

TEST_F(CalibrationDataTest, StoredCalibrationStateAndSignedAlpha) {
    Packer none;
    none.u8(0);
    RAD.Cal_Alpha[0][0] = 7.0f;
    ASSERT_TRUE(Worker().Parse_Calib_Data(none.data.data(), 1));
    EXPECT_EQ(Worker().CalDataState, 0);
    EXPECT_FLOAT_EQ(RAD.Cal_Alpha[0][0], 7.0f);  // nothing read beyond the state

    Packer p;
    p.u8(1);
    Head(p);
    p.u8(0x7F).u8(0x7F);
    for (int quantity = 0; quantity < 4; ++quantity)
        for (int i = 0; i < 14; ++i) p.u16(quantity == 3 ? 0xFFFF : 100);
    ASSERT_TRUE(Worker().Parse_Calib_Data(p.data.data(), static_cast<int>(p.data.size())));
    EXPECT_FLOAT_EQ(RAD.Cal_Alpha[0][0], -0.0001f);
    EXPECT_FLOAT_EQ(RAD.Cal_Noise_Diode[0][13], 10.0f);
}

TEST_F(CalibrationDataTest, SplineThroughTheMastersChannels) {
    const float rec1[7] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f};
    for (int i = 0; i < 7; ++i) {
        RAD.Rec1_Frequencies[0][i] = rec1[i];
        RAD.Rec2_Frequencies[0][i] = 51.26f + static_cast<float>(i);
    }
    float in[14];
    for (int i = 0; i < 14; ++i) in[i] = 10.0f + static_cast<float>(i);
    RAD.Spectrum_Channels = 3;
    RAD.Spectrum_Frequencies[0] = 31.40f;
    RAD.Spectrum_Frequencies[1] = 32.40f;  // the inserted knot continues the last slope
    RAD.Spectrum_Frequencies[2] = 51.26f;
    float out[3];
    TUtility::Interpolate_Calib_Spectrum(in, out);
    EXPECT_NEAR(out[0], in[6], 1e-4);
    EXPECT_NEAR(out[1], in[6] + (in[6] - in[5]) / (31.40f - 27.84f), 1e-4);
    EXPECT_NEAR(out[2], in[7], 1e-4);
}

}  // namespace
