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

}  // namespace netcdf_test::reference
