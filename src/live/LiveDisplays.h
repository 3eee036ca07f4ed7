// The displays of the live products: what the windows draw of each sample a product's thread has
// stored and hands on (Instrument_Events::Product_Sample).
#pragma once

void Register_Live_Displays();
