// The retrievals of an online level-2 thread: loaded whenever the running measurement names new
// retrieval files, listed on the main window, matched against the spectrum retrieval's channels
// and turned into the product selection of the level-2 cycle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "retrieval/RetrievalFailures.h"
#include "retrieval/ThreadRetrievals.h"

class Level2_Retrievals : public Thread_Retrievals {
  public:
    Level2_Retrievals();

    // Loads the files RAD names for the running measurement (RAD.MeasRetrievalNames) into the
    // set, lists them and sets the product selection. Every file that could not be loaded is
    // logged and, at the end, named with what was wrong in one message.
    void Load_Retrievals();

    // ---- Main-thread steps of the loading (each waits until the main thread has run it)
    // RetrievalText into the main window's list of loaded retrievals, whose first entry is shown.
    void Show_Retrieval_Name();
    void Show_Missing_Retrieval();  // the missing-retrieval message for RetrievalText
    // The message of the files the last load could not take (nothing when it took all).
    void Show_Retrieval_Failures();
    // LWP or IWV (CallbackSlot) back to the sample's temperatures, its source button disabled.
    void Disable_SPC_Source();
    void Enable_SPC_Source();  // the source button of LWP or IWV (CallbackSlot) enabled

    std::string RetrievalText;
    int CallbackSlot = 0;
    // [p][k]: index in the spectrum's frequency list of retrieval frequency k of slot p;
    // [p][0] = -1 when not all of the slot's frequencies are found there.
    std::int32_t SPCChannelIndex[20][30]{};
    std::uint32_t ActiveProducts = 0;
    std::uint32_t ActiveProductDigits = 0;
    std::array<std::int32_t, 8> ProductState{};
    std::uint8_t RHPInstalled = 0;
    // The level grid of the tropospheric temperature profile of the installed retrieval.
    std::int32_t TPCLevels[200]{};
    std::int32_t TPCLevelCount = 0;
    // The files the last load could not take, in the order the measurement names them.
    std::vector<Retrieval_Failure> RetrievalFailures;

  protected:
    // Besides the levels, the retrieval type goes to the live object of the product, whose data
    // files, current-sample files and exports carry it.
    void Apply_Retrieval_Settings(int slot) override;
    // Every frequency of the retrieval must be a channel of the instrument (LWP and IWV may take
    // the spectrum's channels instead); while no channels are known, any retrieval fits.
    bool Fits_Instrument(int slot, std::string& reason) const override;
    float Infrared_Channel_2() const override;
    std::int32_t Sample_Time() const override;

  private:
    void Report_Failure(const std::string& name, const std::string& path, Retrieval_Load result);
    void Match_Spectrum_Channels(const bool* loaded);
    void Select_Products();
};
