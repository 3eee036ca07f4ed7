// The start and the end of a run reach every live product through the product sides the
// application registered: the file periods close in the order the products' files depend on
// (the profiles before their composite, the humidity profiles before the stability indices of
// their period), a reset opens new periods only where a product keeps one of its own, and the
// end waits until no sample is on its way to any product.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "acquisition/ProductSides.h"
#include "link/Radiometer.h"

namespace {

using acquisition::Product_Side;

// What the recording sides were asked, in order ("close BRT", "new MET", ...).
std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}
// How often the busy product is asked whether it is idle before it is.
int& Busy_Answers() {
    static int answers = 0;
    return answers;
}

const char* Name(Product p) {
    static constexpr std::array<const char*, static_cast<std::size_t>(Product::Count)> names{
        "BRT",       "BLB", "MET", "MET_24h", "IRT",     "CBH",     "HKD",
        "Slave_HKD", "ATN", "TRK", "IWV",     "IWV_24h", "LWP",     "LWP_24h",
        "STA",       "TPC", "TPB", "HPC",     "LPR",     "Sky_Map", "Hovmoeller"};
    return names[static_cast<std::size_t>(p)];
}

// A side that records each step under its product's name (captureless: one function a product).
template <Product P>
Product_Side Recording_Side() {
    Product_Side side;
    side.Close_File_Period = [] { Steps().push_back(std::string("close ") + Name(P)); };
    side.New_File_Period = [] { Steps().push_back(std::string("new ") + Name(P)); };
    side.Await_First_Profiles = [] { Steps().push_back(std::string("await ") + Name(P)); };
    return side;
}

template <std::size_t... I>
void Register_Recording_Sides(std::index_sequence<I...>) {
    (acquisition::Register_Product_Side(static_cast<Product>(I), Recording_Side<static_cast<Product>(I)>()),
     ...);
}

class ProductSidesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (std::size_t p = 0; p < kept_.size(); ++p)
            kept_[p] = acquisition::Registered_Product_Side(static_cast<Product>(p));
        Register_Recording_Sides(std::make_index_sequence<static_cast<std::size_t>(Product::Count)>());
        Steps().clear();
    }
    void TearDown() override {
        for (std::size_t p = 0; p < kept_.size(); ++p)
            acquisition::Register_Product_Side(static_cast<Product>(p), kept_[p]);
    }
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& s : Steps())
            if (s.rfind(prefix, 0) == 0) found.push_back(s);
        return found;
    }
    std::array<Product_Side, static_cast<std::size_t>(Product::Count)> kept_{};
};

const std::vector<std::string> Close_Order{
    "close BRT", "close MET", "close IRT", "close BLB", "close HKD", "close Slave_HKD", "close ATN",
    "close IWV", "close LWP", "close TPC", "close TPB", "close HPC", "close STA",       "close LPR"};

TEST_F(ProductSidesTest, StoringTheTemporaryFilesClosesEveryFilePeriodOnceInItsOrder) {
    acquisition::Store_Temporary_Files();
    EXPECT_EQ(Steps(), Close_Order);
    EXPECT_EQ(RAD.StoringTemporaries, 0);
}

TEST_F(ProductSidesTest, AResetClosesEveryPeriodBeforeAnyOpensAnew) {
    acquisition::Reset_File_Periods();
    std::vector<std::string> expected = Close_Order;
    for (std::size_t p = 0; p < static_cast<std::size_t>(Product::Count); ++p)
        expected.push_back(std::string("new ") + Name(static_cast<Product>(p)));
    EXPECT_EQ(Steps(), expected);
}

TEST_F(ProductSidesTest, ARunsStartMakesEveryProductAwaitItsFirstProfiles) {
    acquisition::Await_First_Profiles();
    EXPECT_EQ(Only("await ").size(), static_cast<std::size_t>(Product::Count));
    EXPECT_TRUE(Only("close ").empty());
}

TEST_F(ProductSidesTest, TheEndWaitsForASampleOnItsWayBeforeItCloses) {
    Product_Side busy = Recording_Side<Product::ATN>();
    Busy_Answers() = 0;
    busy.Idle = [] {
        Steps().push_back("idle? ATN");
        return ++Busy_Answers() > 3;
    };
    acquisition::Register_Product_Side(Product::ATN, busy);
    acquisition::Close_Periods_Once_Settled(60000);
    const std::vector<std::string> asked = Only("idle? ");
    ASSERT_EQ(asked.size(), 4u);
    // Every close came after the last answer.
    EXPECT_EQ(std::vector<std::string>(Steps().begin() + 4, Steps().end()), Close_Order);
}

}  // namespace
