/*
 * Titles and sizes the full-troposphere profile window, and passes stability-file requests
 * straight on to Create_Stability_File.
 */
#include "viewers/TTPCSingle1.h"

#include "viewers/StabilityFile.h"

TTPCSingle1* TPCSingle1 = nullptr;

TTPCSingle1::TTPCSingle1() {
    SetCaption("Temperature Profile (Full Troposphere)");
    SetClientSize(541, 324);
}

void TTPCSingle1::create_STA(const std::string& fileName) {
    Create_Stability_File(fileName);
}

void TTPCSingle1::draw_DewPoint_and_SkewT() {}
