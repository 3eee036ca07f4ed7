// What ncdump -h shows of each layout's netCDF file below its first line (which names the file),
// for the fixtures of the export tests: the dimensions, the variables in their order with their
// attributes, and the global attributes, the same in every layout.
#pragma once

namespace netcdf_test::reference {

inline constexpr const char* BRT = R"cdl(dimensions:
	time = UNLIMITED ; // (35 currently)
	number_frequencies = 3 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int integration_time_per_sample ;
		integration_time_per_sample:long_name = "integration time for each sample" ;
		integration_time_per_sample:units = "seconds" ;
	float frequencies(number_frequencies) ;
		frequencies:long_name = "channel center frequency" ;
		frequencies:units = "GHz" ;
	float minimum\ TBs(number_frequencies) ;
		minimum\ TBs:units = "K" ;
	float maximum\ TBs(number_frequencies) ;
		maximum\ TBs:units = "K" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = no rain, 1 = raining" ;
	float elevation_angle(time) ;
		elevation_angle:long_name = "viewing_elevation angle" ;
		elevation_angle:comment = "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view (2nd quadrant)" ;
		elevation_angle:units = "degrees (-90 - 180)" ;
	float azimuth_angle(time) ;
		azimuth_angle:units = "DEG (0°-360°)" ;
	float TBs(time, number_frequencies) ;
		TBs:units = "K" ;

)cdl";

// Follows the BRT layout with three differences: a retrieval variable sits between time_reference
// and integration_time_per_sample, the range variables are called minimum_attenuations and
// maximum_attenuations with underscores, and the units are dB. The sample matrix is still called
// TBs, so a lookup by name uses the same name for both layouts and the unit tells them apart. The
// retrieval text lists a fourth choice, 3, which the retrieval texts of the other layouts do not
// have. The fixture has 33 samples of 14 channels, 462 values in TBs.
inline constexpr const char* ATN = R"cdl(dimensions:
	time = UNLIMITED ; // (33 currently)
	number_frequencies = 14 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network, 3 = Tmr based retrieval" ;
	int integration_time_per_sample ;
		integration_time_per_sample:long_name = "integration time for each sample" ;
		integration_time_per_sample:units = "seconds" ;
	float frequencies(number_frequencies) ;
		frequencies:long_name = "channel center frequency" ;
		frequencies:units = "GHz" ;
	float minimum_attenuations(number_frequencies) ;
		minimum_attenuations:units = "dB" ;
	float maximum_attenuations(number_frequencies) ;
		maximum_attenuations:units = "dB" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = no rain, 1 = raining" ;
	float elevation_angle(time) ;
		elevation_angle:long_name = "viewing_elevation angle" ;
		elevation_angle:comment = "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view (2nd quadrant)" ;
		elevation_angle:units = "degrees (-90 - 180)" ;
	float azimuth_angle(time) ;
		azimuth_angle:units = "DEG (0°-360°)" ;
	float TBs(time, number_frequencies) ;
		TBs:units = "dB" ;

)cdl";

// The scan angle is a dimension of its own here, so there is no elevation_angle per sample, and
// TBs has three dimensions. netCDF stores the last dimension fastest, so Nc_Reader::Floats returns
// 5 * 2 * 4 = 40 values with sample t, channel f and angle a at (t * 2 + f) * 4 + a; for t = 1, f
// = 1, a = 2 that is index 14. The frequencies come after the per-sample variables, unlike in BRT,
// and azimuth_angle has a long_name and another units text.
inline constexpr const char* BLB = R"cdl(dimensions:
	time = UNLIMITED ; // (5 currently)
	number_frequencies = 2 ;
	number_scan_angles = 4 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	float minimum_TBs(number_frequencies) ;
		minimum_TBs:units = "K" ;
	float maximum_TBs(number_frequencies) ;
		maximum_TBs:units = "K" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	float azimuth_angle(time) ;
		azimuth_angle:long_name = "viewing azimuth angle" ;
		azimuth_angle:units = "degrees (0 - 360)" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float frequencies(number_frequencies) ;
		frequencies:long_name = "channel center frequency" ;
		frequencies:units = "GHz" ;
	float elevation_scan_angles(number_scan_angles) ;
		elevation_scan_angles:units = "degree (0-90)" ;
	float TBs(time, number_frequencies, number_scan_angles) ;
		TBs:units = "K" ;

)cdl";

// ncdump lists variables in the order they were defined in the file, so the place of a variable is
// checked along with its attributes: here retrieval comes last, after IWV_data. The minimum and
// maximum are scalars, with no dimension in parentheses; Nc_Reader returns a vector of one element
// for them, because its product over no dimensions stays 1. number_integrated_samples has no
// attributes at all, so no indented line follows it.
inline constexpr const char* IWV = R"cdl(dimensions:
	time = UNLIMITED ; // (3 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum ;
		minimum:units = "kg / m^2" ;
	float maximum ;
		maximum:units = "kg / m^2" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float elevation_angle(time) ;
		elevation_angle:long_name = "viewing_elevation angle" ;
		elevation_angle:comment = "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view (2nd quadrant)" ;
		elevation_angle:units = "degrees (-90 - 180)" ;
	float azimuth_angle(time) ;
		azimuth_angle:units = "DEG (0°-360°)" ;
	float IWV_data(time) ;
		IWV_data:units = "kg / m^2" ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network" ;

)cdl";

// The same as IWV without elevation_angle and azimuth_angle; the order of the remaining variables
// is unchanged and retrieval still comes last. The two angles are absent rather than filled with a
// default, so Nc_Reader::Has gives false for them and Floats gives an empty vector. A change to
// the shared part of the layout has to be made in both texts.
inline constexpr const char* IWV_Older = R"cdl(dimensions:
	time = UNLIMITED ; // (3 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum ;
		minimum:units = "kg / m^2" ;
	float maximum ;
		maximum:units = "kg / m^2" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float IWV_data(time) ;
		IWV_data:units = "kg / m^2" ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network" ;

)cdl";

// Differs from IWV in more than the name and the unit g / m^2: retrieval is defined before the
// data variable, not after it. The two texts can therefore not be derived from each other by
// replacing IWV with LWP, and the order must be kept when either is edited.
inline constexpr const char* LWP = R"cdl(dimensions:
	time = UNLIMITED ; // (3 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum ;
		minimum:units = "g / m^2" ;
	float maximum ;
		maximum:units = "g / m^2" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float elevation_angle(time) ;
		elevation_angle:long_name = "viewing_elevation angle" ;
		elevation_angle:comment = "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view (2nd quadrant)" ;
		elevation_angle:units = "degrees (-90 - 180)" ;
	float azimuth_angle(time) ;
		azimuth_angle:units = "DEG (0°-360°)" ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network" ;
	float LWP_data(time) ;
		LWP_data:units = "g / m^2" ;

)cdl";

// The LWP layout without the two angle variables, so rain_flag is followed directly by retrieval
// and then LWP_data. As in LWP, and unlike IWV_Older, the data variable is the last one.
inline constexpr const char* LWP_Older = R"cdl(dimensions:
	time = UNLIMITED ; // (3 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum ;
		minimum:units = "g / m^2" ;
	float maximum ;
		maximum:units = "g / m^2" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network" ;
	float LWP_data(time) ;
		LWP_data:units = "g / m^2" ;

)cdl";

// The shortest of the single-value layouts: it has neither the angles nor a retrieval variable,
// and CBH_data directly follows rain_flag. The range scalars and the data share the unit m.
inline constexpr const char* CBH = R"cdl(dimensions:
	time = UNLIMITED ; // (3 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum ;
		minimum:units = "m" ;
	float maximum ;
		maximum:units = "m" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float CBH_data(time) ;
		CBH_data:units = "m" ;

)cdl";

// number_wavelength is defined before time, so it is listed first although time is the unlimited
// dimension; ncdump follows the order of definition for dimensions too. The variable called
// frequencies holds wavelengths here, as its long_name and the unit um say. The angles come before
// rain_flag, the reverse of IWV and LWP. IRR_data is a matrix of 4 samples by 2 wavelengths, so
// the value of sample t and wavelength w is at t * 2 + w in the vector Nc_Reader returns. minimum
// and maximum remain scalars, one pair for both wavelengths.
inline constexpr const char* IRT = R"cdl(dimensions:
	number_wavelength = 2 ;
	time = UNLIMITED ; // (4 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum ;
		minimum:units = "°C" ;
	float maximum ;
		maximum:units = "°C" ;
	float frequencies(number_wavelength) ;
		frequencies:long_name = "channel center wavelength" ;
		frequencies:units = "um" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	float elevation_angle(time) ;
		elevation_angle:long_name = "viewing_elevation angle" ;
		elevation_angle:comment = "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view (2nd quadrant)" ;
		elevation_angle:units = "degrees (-90 - 180)" ;
	float azimuth_angle(time) ;
		azimuth_angle:units = "DEG (0°-360°)" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float IRR_data(time, number_wavelength) ;
		IRR_data:units = "°C" ;

)cdl";

// Close to IRT in having the angles before rain_flag and one scalar range for all channels, but
// time is the first dimension and frequencies is defined after rain_flag, just before the matrix.
// The range names are singular, minimum_TB and maximum_TB, without a channel dimension, whereas
// BRT and BLB have one minimum and one maximum per channel. The matrix has 4 * 2 = 8 values.
inline constexpr const char* WVL = R"cdl(dimensions:
	time = UNLIMITED ; // (4 currently)
	number_frequencies = 2 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum_TB ;
		minimum_TB:units = "K" ;
	float maximum_TB ;
		maximum_TB:units = "K" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	float elevation_angle(time) ;
		elevation_angle:long_name = "viewing_elevation angle" ;
		elevation_angle:comment = "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view (2nd quadrant)" ;
		elevation_angle:units = "degrees (-90 - 180)" ;
	float azimuth_angle(time) ;
		azimuth_angle:units = "DEG (0°-360°)" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float frequencies(number_frequencies) ;
		frequencies:long_name = "channel center frequency" ;
		frequencies:units = "GHz" ;
	float TBs(time, number_frequencies) ;
		TBs:units = "K" ;

)cdl";

// Without a wavelength dimension IRR_data has one value per sample, so it is a vector over time
// and not a matrix with a single column. The frequencies variable and both angles are absent as
// well. The fixture has 2 samples where that of IRT has 4.
inline constexpr const char* IRT_Older = R"cdl(dimensions:
	time = UNLIMITED ; // (2 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	float minimum ;
		minimum:units = "°C" ;
	float maximum ;
		maximum:units = "°C" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float IRR_data(time) ;
		IRR_data:units = "°C" ;

)cdl";

// Begins without a blank line because each layout text already ends with one, and ends with the
// brace that closes the header. The backslashes before the apostrophes are added by ncdump when it
// prints a string and are literal characters in this raw string; Nc_Reader::Attribute returns the
// stored bytes without them, as in 85°43'55'' West. The leading space in most values belongs to
// the value, and comments is a single space, not an empty text. The last two values are version
// strings, so this text has to follow when the written versions change.
inline constexpr const char* Global_Attributes = R"cdl(// global attributes:
		:netCDF_convention = " CF-1.0" ;
		:radiometer_location = " Test Site" ;
		:radiometer_system = " QWV-KOLVAR" ;
		:serial_number = " R-0042" ;
		:station_altitude = " 200" ;
		:station_longitude = " 85°43\'55\'\' West" ;
		:station_latitude = " 43°22\'42\'\' North" ;
		:comments = " " ;
		:radiometer_software_version = "V5.17" ;
		:host_PC_software_version = "V8.42" ;
}
)cdl";

// The profile layouts place retrieval before time and define the range scalars after
// altitude_layers, directly before the matrix they describe. altitude_layers is an int variable in
// m with one entry per layer, shared by all samples. The matrix has 3 * 50 = 150 values, a
// complete profile after the other, so layer h of sample t is at t * 50 + h; layer 4 of sample 2
// is at index 104.
inline constexpr const char* TPC = R"cdl(dimensions:
	time = UNLIMITED ; // (3 currently)
	number_altitude_layers = 50 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	int altitude_layers(number_altitude_layers) ;
		altitude_layers:units = "m" ;
	float minimum_T ;
		minimum_T:units = "K" ;
	float maximum_T ;
		maximum_T:units = "K" ;
	float temperature_profiles(time, number_altitude_layers) ;
		temperature_profiles:units = "K" ;

)cdl";
// Has the order of TPC, with other names and units for the range and the matrix and another number
// of layers: 2 samples of 40 layers, 80 values. There is no blank line before this constant, which
// does not affect the text; the blank line inside the literal does and must stay.
inline constexpr const char* LPR = R"cdl(dimensions:
	time = UNLIMITED ; // (2 currently)
	number_altitude_layers = 40 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	int altitude_layers(number_altitude_layers) ;
		altitude_layers:units = "m" ;
	float minimum_LW_Density ;
		minimum_LW_Density:units = "g/m^3" ;
	float maximum_LW_Density ;
		maximum_LW_Density:units = "g/m^3" ;
	float liquid_water_profiles(time, number_altitude_layers) ;
		liquid_water_profiles:units = "g/m^3" ;

)cdl";
// Holds two profile matrices over the same time and altitude axes, each preceded by its own range
// scalars, the absolute humidity completely before the relative one. Each matrix has 2 * 30 = 60
// values. netCDF names are case sensitive, so Absolute_Humidity_Profiles has to be looked up with
// its capitals, while relative_humidity_profiles is in lower case.
inline constexpr const char* HPC_RH = R"cdl(dimensions:
	time = UNLIMITED ; // (2 currently)
	number_altitude_layers = 30 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int number_integrated_samples ;
	int retrieval ;
		retrieval:Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	int altitude_layers(number_altitude_layers) ;
		altitude_layers:units = "m" ;
	float minimum_abs_humidity ;
		minimum_abs_humidity:units = "g/m^3" ;
	float maximum_abs_humidity ;
		maximum_abs_humidity:units = "g/m^3" ;
	float Absolute_Humidity_Profiles(time, number_altitude_layers) ;
		Absolute_Humidity_Profiles:units = "g/m^3" ;
	float minimum_rel_humidity ;
		minimum_rel_humidity:units = "%" ;
	float maximum_rel_humidity ;
		maximum_rel_humidity:units = "%" ;
	float relative_humidity_profiles(time, number_altitude_layers) ;
		relative_humidity_profiles:units = "%" ;

)cdl";

// Has alarm_flag in the place where other layouts have rain_flag, and neither a range nor an
// integrated sample count. The position is a value per sample, in the form the Format attribute
// gives: degrees times 100 plus decimal minutes. A latitude of 43°22'42'' would read 4322.7 in
// that form, since 42 seconds are 0.7 minutes; it is not 43.227 degrees.
inline constexpr const char* HKD = R"cdl(dimensions:
	time = UNLIMITED ; // (2 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int enable_flags ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int alarm_flag(time) ;
		alarm_flag:Info = "0 = OK, 1 = Alarm" ;
	float longitude(time) ;
		longitude:long_name = "GPS longitude" ;
		longitude:units = "Degrees.Minutes East" ;
		longitude:Format = "DDMM.mmmm, D=Degree, M=Minute" ;
	float latitude(time) ;
		latitude:long_name = "GPS latitude" ;
		latitude:units = "Degrees.Minutes North" ;
		latitude:Format = "DDMM.mmmm, D=Degree, M=Minute" ;
	int status_flags(time) ;
		status_flags:long_name = "radiometer status flags" ;
		status_flags:units = "unitless" ;
		status_flags:comment = "meaning of the status flags can be found in appendix A17 of the operational manual" ;

)cdl";
// The order is unlike the other layouts: number_integrated_samples comes before time_reference,
// and the two wind series are defined before time and rain_flag, while pressure, temperature and
// humidity follow them. Each of the five quantities has its own pair of range scalars, in the
// order P, T, H, WS, WD, which is not the order of the series.
inline constexpr const char* MET_Wind = R"cdl(dimensions:
	time = UNLIMITED ; // (2 currently)
variables:
	int number_integrated_samples ;
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	float minimum_P ;
		minimum_P:units = "mbar" ;
	float maximum_P ;
		maximum_P:units = "mbar" ;
	float minimum_T ;
		minimum_T:units = "K" ;
	float maximum_T ;
		maximum_T:units = "K" ;
	float minimum_H ;
		minimum_H:units = "%" ;
	float maximum_H ;
		maximum_H:units = "%" ;
	float minimum_WS ;
		minimum_WS:units = "km/h" ;
	float maximum_WS ;
		maximum_WS:units = "km/h" ;
	float minimum_WD ;
		minimum_WD:units = "Deg" ;
	float maximum_WD ;
		maximum_WD:units = "Deg" ;
	float surface_wind_speed(time) ;
		surface_wind_speed:units = "km/h" ;
	float surface_wind_direction(time) ;
		surface_wind_direction:units = "Deg" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	float env_pressure(time) ;
		env_pressure:units = "mbar" ;
	float env_temperature(time) ;
		env_temperature:long_name = "environmental temperature" ;
		env_temperature:units = "K" ;
	float env_relative_humidity(time) ;
		env_relative_humidity:units = "%" ;

)cdl";
// rain_flag is defined before time here, and the count is called integrated_samples, without the
// number_ prefix of the other layouts, so a lookup by the usual name finds nothing. There is a
// single pair minimum_index and maximum_index beside three index series, each of them a vector
// over time.
inline constexpr const char* STA = R"cdl(dimensions:
	time = UNLIMITED ; // (2 currently)
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	float minimum_index ;
		minimum_index:units = "K" ;
	float maximum_index ;
		maximum_index:units = "K" ;
	int enable_flags ;
	int integrated_samples ;
	int rain_flag(time) ;
		rain_flag:Info = "0 = No Rain, 1 = Raining" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	float Lifted_Index(time) ;
		Lifted_Index:units = "K" ;
	float TotalTotals_Index(time) ;
		TotalTotals_Index:units = "K" ;
	float CAPE_Index(time) ;
		CAPE_Index:units = "K" ;

)cdl";

// The channel dimension and the channel variable are both called frequency, which makes it a
// netCDF coordinate variable like time; the other layouts use a dimension number_frequencies and a
// variable frequencies. alpha and DeltaT have one value per channel for the whole file, while gain
// and both noise temperatures are stored for each sample and channel, 3 * 14 = 42 values each.
// IR_temperatures keeps its second dimension even with one infrared radiometer. The comment of
// Master_ID is the system name of Global_Attributes without its leading space. There is no
// rain_flag and no range, and the angle units carry no limits.
inline constexpr const char* LV0 = R"cdl(dimensions:
	time = UNLIMITED ; // (3 currently)
	frequency = 14 ;
	IR_radiometers = 1 ;
variables:
	int time_reference ;
		time_reference:long_name = "flag indicating the time zone reference" ;
		time_reference:units = "unitless" ;
		time_reference:comment = "0 = local time, 1 = UTC" ;
	int Master_ID ;
		Master_ID:comment = "QWV-KOLVAR" ;
	int Slave_ID ;
		Slave_ID:comment = "NO INSTRUMENT" ;
	float lon ;
		lon:long_name = "GPS longitude" ;
		lon:units = "Degrees.Minutes East" ;
		lon:Format = "DDMM.mmmm, D=Degree, M=Minute" ;
	float lat ;
		lat:long_name = "GPS latitude" ;
		lat:units = "Degrees.Minutes North" ;
		lat:Format = "DDMM.mmmm, D=Degree, M=Minute" ;
	float alt ;
		alt:long_name = "station altitude" ;
		alt:units = "meters above mean sea level" ;
	int time(time) ;
		time:long_name = "sample time" ;
		time:units = "seconds since 1.1.2001, 00:00:00" ;
		time:comment = "reference time zone indicated in field time_reference" ;
	float frequency(frequency) ;
		frequency:long_name = "channel center frequency" ;
		frequency:units = "GHz" ;
	float IR_wavelengths(IR_radiometers) ;
		IR_wavelengths:long_name = "channel center wavelength" ;
		IR_wavelengths:units = "um" ;
	float bb_temperature(time) ;
		bb_temperature:long_name = "temperature of ambient blackbody target" ;
		bb_temperature:units = "K" ;
	int status_flags(time) ;
		status_flags:long_name = "radiometer status flags" ;
		status_flags:units = "unitless" ;
		status_flags:comment = "meaning of the status flags can be found in appendix A17 of the operational manual" ;
	float env_pressure(time) ;
		env_pressure:long_name = "environmental (atmospheric) pressure" ;
		env_pressure:units = "hPa" ;
	float env_temperature(time) ;
		env_temperature:long_name = "environmental temperature" ;
		env_temperature:units = "K" ;
	float env_relative_humidity(time) ;
		env_relative_humidity:long_name = "environmental relative humidity" ;
		env_relative_humidity:units = "%" ;
	float elevation_angle(time) ;
		elevation_angle:long_name = "viewing_elevation angle" ;
		elevation_angle:comment = "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view (2nd quadrant)" ;
		elevation_angle:units = "degrees" ;
	float azimuth_angle(time) ;
		azimuth_angle:long_name = "viewing azimuth angle" ;
		azimuth_angle:units = "degrees" ;
	float IR_temperatures(time, IR_radiometers) ;
		IR_temperatures:long_name = "infrared radiometer brightness temperature" ;
		IR_temperatures:units = "C" ;
	float detector_voltages(time, frequency) ;
		detector_voltages:long_name = "voltages detected by the microwave radiometer channels" ;
		detector_voltages:units = "V" ;
	float alpha(frequency) ;
		alpha:long_name = "Non-Linearity / Dicke Switch Leakage calibration parameter" ;
		alpha:units = "unitless" ;
	float DeltaT(frequency) ;
		DeltaT:long_name = "difference of Dicke Switch physical and radiometric temperature" ;
		DeltaT:units = "Kelvin" ;
	float gain(time, frequency) ;
		gain:long_name = "channel gain (sensitivity)" ;
		gain:units = "V / Radiance" ;
	float sys_noise_temperature(time, frequency) ;
		sys_noise_temperature:long_name = "system noise temperature" ;
		sys_noise_temperature:units = "Radiance" ;
	float noise_diode_temperature(time, frequency) ;
		noise_diode_temperature:long_name = "noise diode temperature" ;
		noise_diode_temperature:units = "Radiance" ;

)cdl";

}  // namespace netcdf_test::reference
