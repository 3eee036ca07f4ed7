// Humidity conversions of the profiles and the exports: relative humidity from absolute humidity
// and temperature, and back. A value that is not finite is told once (as the text table says)
// and gives 0.
#pragma once

// Relative humidity (%, at most 100) of air with an absolute humidity (g/m3) at a temperature (K).
float Relative_Humidity_Of(float absoluteHumidity, float kelvin);

// Absolute humidity (kg/m3) of air at a temperature (K) with a relative humidity (%): Magnus over
// water from the triple point up, over ice below it.
float Absolute_Humidity_Of(float kelvin, float relativeHumidity);

// Relative humidity (%, at most 100) of absolute humidity AH (g/m3) at temperature T (K), in double
// precision, as the humidity profiles derive it; 0 outside 100 < T < 340 K or for AH < 0. A fault
// is told from the main thread.
float Profile_Relative_Humidity(float T, float AH);
