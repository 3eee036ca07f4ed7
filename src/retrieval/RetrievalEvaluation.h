// The retrieval evaluators: linear and quadratic regression with the seasonal terms, the neural
// network, the product application (retrieval-angle choice, air-mass interpolation, scaling) and
// the Tmr-based attenuation. The arithmetic exists once; each owner of a retrieval set (the
// transformation window over the measurement definition's set, the batch transformation thread,
// the online level-2 threads) derives from Retrieval_Evaluator, whose sensor members are the
// owner's own, and tells it which set to read and where its sample time comes from.
#pragma once

#include <cstdint>
#include <vector>

#include "retrieval/RetrievalSet.h"

// The current sample's inputs, set by the owner before its retrievals run.
struct Retrieval_Inputs {
    float SensorT = 0;            // surface temperature, K
    float SensorRH = 0;           // relative humidity, percent
    float SensorP = 0;            // pressure, mbar
    float SensorIRT1 = 0;         // infrared channel 1, degrees C
    float SensorIRT2 = 0;         // infrared channel 2, degrees C
    std::int32_t SensorTime = 0;  // seconds since 2001-01-01
    float SampleElevation = 0;    // degrees, from the sample's angle value
    float PackageElevation = 0;   // degrees, the latest data package's (online Tmr interpolation)
    float DegToRad = 0.017453292f;
    std::uint8_t TmrAttenuationOn = 0;
};

// Where the copies of the evaluators differ.
struct Evaluator_Variant {
    bool ThreadCopy = false;      // air mass from DegToRad; scan profiles without negative levels;
                                  // the LWM result scaled by 1000 only with its switch
    bool TmrFromPackage = false;  // Tmr angle interpolation at PackageElevation (else SampleElevation)
    float TmrFloor = 0;           // interpolated Tmr below this is raised to it (0: none)
    float TBLimit = 0;            // brightness temperatures at or below this give the saturated value
};

enum class Attenuation_Result { Done, Floating_Point_Error };

// The instruction sets the batch evaluation can run on; each gives the same numbers.
enum class Batch_ISA { Baseline, AVX2, AVX512 };

// Samples evaluated together: sample i has its inputs in Inputs[i] (sensors, time and elevation
// as the owner's own fields hold them for one sample), its channel values from
// Channels + i * Stride and its results into Out + i * OutStride.
struct Sample_Batch {
    int Count = 0;
    const Retrieval_Inputs* Inputs = nullptr;
    const float* Channels = nullptr;
    int Stride = 0;
    float* Out = nullptr;
    int OutStride = 0;
};

class Retrieval_Evaluator : public Retrieval_Inputs {
  public:
    // Working vectors of the network: bias plus at most 100 inputs, 20 hidden nodes, 100 outputs.
    static constexpr int NNX = rs::NNInputsMax + 1;
    static constexpr int NNH = rs::NNHiddenMax + 1;
    static constexpr int NNY = rs::NNOutputsMax + 1;

    // ---- Regression (the channel input holds NFreq values, or NFreq x NAng channel-major for
    // the scan profiles); out[0] for a column product, out[0 .. NAlt-1] for a profile.
    void Linear_Regression(int slot, int angle_index, float* out, const float* channels) const;
    void Quadratic_Regression(int slot, int angle_index, float* out, const float* channels) const;
    // Cosine and sine of the annual phase of a sample time.
    static void Day_Of_Year_Terms(std::int32_t time, float* terms);

    // ---- Neural network: y[0 .. NNOutputs-1]; x, h, y of NNX, NNH, NNY values.
    void Neural_Network(int slot, int block, const float* channels, float* x, float* h, float* y) const;
    void NN_Input_Vector(int slot, const float* channels, float* x) const;
    void NN_Scale_Inputs(int slot, int block, float* x) const;
    void NN_Hidden_Layer(int slot, int block, const float* x, float* h) const;
    void NN_Activate_Layer(int slot, int block, int layer, float* v) const;
    void NN_Output_Layer(int slot, int block, const float* h, float* y) const;
    void NN_Scale_Outputs(int slot, int block, float* y) const;
    float NN_Activation(int slot, int block, float v) const;

    // ---- Product application
    // The elevation of an angle value that may carry whole hundreds (190 and 1090 give 90).
    static float Elevation_Of(float angleValue);
    float Air_Mass(float elevation) const;
    // The one or two retrieval-angle indices around an elevation (lo <= hi). False when the
    // elevation is not a number (the files' missing value) or the slot's angles give no pair
    // around it: lo = hi = 0 then, and the sample has no product.
    bool Choose_Angles(int slot, float elevation, int& lo, int& hi) const;
    // A column product's value at one retrieval angle, by the slot's retrieval type.
    float Evaluate_Angle(int slot, int angle_index, const float* channels) const;
    // A column product at an elevation, interpolated in air mass between two retrieval angles;
    // not a number when the elevation has no usable angle.
    float Column_At(int slot, float elevation, const float* channels) const;
    // Liquid water path in g/m2 (the LWP slot times 1000) at an elevation.
    float Liquid_Water_Path_At(float elevation, const float* channels) const {
        return Column_At(PS_LWP, elevation, channels) * 1000.0f;
    }
    // out[0] wet delay, out[1] dry delay along the path at an elevation, out[2] their sum.
    void Path_Delays_At(float elevation, const float* channels, float* out) const;
    // The set this owner evaluates (null: nothing to evaluate).
    const Retrieval_Set* Set() const { return Evaluated_Set(); }
    // A profile at retrieval angle 0; the scan variants of the thread copies clear negative levels.
    void Profile(int slot, float* out, const float* channels, bool scanVariant) const;
    void Apply_HPT_Retrieval(float* out, const float* channels) const {
        Profile(PS_HPT, out, channels, false);
    }
    void Apply_TPT_Retrieval(float* out, const float* channels) const {
        Profile(PS_TPT, out, channels, false);
    }
    void Apply_TPB_Retrieval(float* out, const float* channels) const {
        Profile(PS_TPB, out, channels, false);
    }
    void Apply_RHP_Retrieval(float* out, const float* channels) const {
        Profile(PS_RHP, out, channels, false);
    }
    void Apply_HPT_Retrieval_Scan(float* out, const float* channels) const {
        Profile(PS_HPT, out, channels, true);
    }
    void Apply_RHP_Retrieval_Scan(float* out, const float* channels) const {
        Profile(PS_RHP, out, channels, true);
    }
    // The spectrum (slot 8) at one angle block, and at the sample elevation.
    void Apply_SPC_Retrieval_Angle(float* out, const float* channels, int angle_index) const;
    void Apply_SPC_Retrieval(float* out, const float* channels) const;

    // ---- Many samples at once (the stored-file transformations). The samples are independent:
    // they are evaluated side by side, lane by lane, each with exactly the arithmetic of the
    // one-sample evaluators above, so every result equals the one-sample result bit for bit. The
    // infrared channel 2 and the sample time come from each sample's inputs. The owner's own
    // input fields are left as the last sample of the batch sets them.
    static bool ISA_Available(Batch_ISA isa);
    // The widest available one, unless narrowed by Limit_Batch_ISA.
    static Batch_ISA Best_ISA();
    static void Limit_Batch_ISA(Batch_ISA widest);
    void Profile_Batch(int slot, const Sample_Batch& b, Batch_ISA isa = Best_ISA());
    // Column values at each sample's SampleElevation (as Column_At) into Out[i * OutStride].
    void Column_Batch(int slot, const Sample_Batch& b, Batch_ISA isa = Best_ISA());

    // ---- Tmr and attenuation (the thread copies)
    void Set_Default_Tmr();
    float Tmr_Regression(int k) const;
    float Interpolate_Tmr(float frequency) const;
    // Attenuation in dB of n channels; out is untouched while the Tmr switch is off.
    Attenuation_Result Attenuation(int n, const float* frequencies, const float* tb, float* out) const;

  protected:
    explicit Retrieval_Evaluator(const Evaluator_Variant& variant) : variant_(variant) {}
    virtual ~Retrieval_Evaluator() = default;

    // The set this owner evaluates (null: nothing to evaluate).
    virtual Retrieval_Set* Evaluated_Set() const = 0;
    // Infrared channel 2 and the sample time as this owner takes them.
    virtual float Infrared_Channel_2() const { return SensorIRT2; }
    virtual std::int32_t Sample_Time() const { return SensorTime; }

    const Evaluator_Variant& Variant() const { return variant_; }

  private:
    struct Terms;
    // The seasonal pair of the day last asked for: the samples of a stored file come day by day.
    struct Season_Memo;
    Terms Sensor_Terms(const Retrieval_Set& s, int slot) const;
    static Terms Sensor_Terms_Of(const Retrieval_Set& s, int slot, const Retrieval_Inputs& in, float irt2,
                                 std::int32_t time, Season_Memo* memo = nullptr);
    static void NN_Input_Vector_Of(const Retrieval_Set& s, int slot, const Retrieval_Inputs& in, float irt2,
                                   std::int32_t time, const float* channels, float* x,
                                   Season_Memo* memo = nullptr);
    // Day_Of_Year_Terms, taken from the memo when its day is the time's.
    static void Season_Terms(std::int32_t time, float* terms, Season_Memo* memo);
    void Regression_Batch(int slot, int first, int count, const Sample_Batch& b,
                          const std::vector<int>& samples, bool quadratic, Batch_ISA isa,
                          float* const* out) const;
    void Network_Batch(int slot, int block, const Sample_Batch& b, const std::vector<int>& samples,
                       Batch_ISA isa, float* const* out) const;
    // The per-sample fields of one sample's inputs into the owner's own.
    void Take_Sample(const Retrieval_Inputs& in);
    void Regression(int slot, int angle_index, float* out, const float* channels, bool quadratic) const;
    float Tmr_At(const Retrieval_Set& s, int k) const;

    Evaluator_Variant variant_;
};
