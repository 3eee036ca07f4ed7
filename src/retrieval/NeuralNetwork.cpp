// The neural-network evaluation: one hidden layer, the same activation code and slope for both
// layers, inputs and outputs scaled per network block (one block per retrieval angle, or one for
// the scan inputs).
#include <algorithm>
#include <cmath>

#include "retrieval/EvaluatorTerms.h"

namespace {

// Added to both infrared readings, turning degrees Celsius into kelvin. Being a double, it makes
// the sum double, which is then rounded once when stored as a float input.
constexpr double kKelvin = 273.15;

// Every step of the network calls this before touching a table. The slot and block tests come
// first because the counts are themselves read by slot. The counts leave out the bias entries, and
// zero is accepted: a network with no inputs still yields its bias sums.
bool Network_Fits(const Retrieval_Set& s, int slot, int block) {
    return slot >= 0 && slot < rs::CoefSlots && block >= 0 && block < rs::NNBlocks && s.NNInputs[slot] >= 0 &&
           s.NNInputs[slot] <= rs::NNInputsMax && s.NNHidden[slot] >= 0 &&
           s.NNHidden[slot] <= rs::NNHiddenMax && s.NNOutputs[slot] >= 0 &&
           s.NNOutputs[slot] <= rs::NNOutputsMax;
}

// The activation of one node: code 4 hyperbolic tangent, 3 logistic, 2 step, 1 linear, any
// other code nothing.
float Activate(int code, double slope, float v) {
    // The logistic is written through the hyperbolic tangent, (tanh(z/2) + 1) / 2, which equals 1
    // / (1 + exp(-z)); for v = 0 it gives 0.5. The step ignores the slope and maps exactly 0 to 0.
    // An unknown code turns the whole layer into zeros.
    switch (code) {
        case 4:
            return static_cast<float>(std::tanh(slope * v));
        case 3:
            return static_cast<float>((std::tanh(0.5 * slope * v) + 1.0) * 0.5);
        case 2:
            return v > 0 ? 1.0f : 0.0f;
        case 1:
            return static_cast<float>(slope * v);
        default:
            return 0;
    }
}

// Nodes left over after the full blocks are formed singly: 10 nodes run as 0-3, 4-7, then 8 and 9.
constexpr int kNodeBlock = 4;

// Hidden nodes k+1 .. k+N: the bias and every input weighted, summed in input order.
template <int N>
void Hidden_Nodes(const float (&w)[rs::NNInputRows][rs::NNHiddenMax], const float* x, int inputs, int k,
                  float* h) {
    float sum[N] = {};
    // The bound is inclusive because x[0] is the constant 1 and row 0 holds the bias weights, so 3
    // inputs read 4 rows.
    for (int j = 0; j <= inputs; ++j) {
        const double xj = x[j];
        // Product and sum are formed in double and rounded to float once per input. A double
        // accumulator would change the last digits of the results.
        for (int r = 0; r < N; ++r) sum[r] = static_cast<float>(sum[r] + xj * w[j][k + r]);
    }
    for (int r = 0; r < N; ++r) h[r] = sum[r];
}

// Outputs o .. o+N-1: the hidden layer's bias and every hidden value weighted, in node order.
template <int N>
void Output_Nodes(const float (&w)[rs::NNOutputRows][rs::NNHiddenMax + 1], const float* h, int hidden, int o,
                  float* y) {
    float sum[N] = {};
    for (int k = 0; k <= hidden; ++k) {
        const double hk = h[k];
        // This table is indexed output first and node second, the reverse of the first layer,
        // where the input index comes first.
        for (int r = 0; r < N; ++r) sum[r] = static_cast<float>(sum[r] + hk * w[o + r][k]);
    }
    for (int r = 0; r < N; ++r) y[r] = sum[r];
}

}  // namespace

// The caller owns x, h and y, and each step works on what the previous one left there, so the
// order is fixed. The vectors x and h carry a bias at index 0 and their values from 1; y starts at
// 0.
void Retrieval_Evaluator::Neural_Network(int slot, int block, const float* channels, float* x, float* h,
                                         float* y) const {
    const Retrieval_Set* s = Evaluated_Set();
    // Nothing is written when the network does not fit, which is why callers set y to zero
    // beforehand.
    if (!s || !Network_Fits(*s, slot, block)) return;
    NN_Input_Vector(slot, channels, x);
    NN_Scale_Inputs(slot, block, x);
    NN_Hidden_Layer(slot, block, x, h);
    NN_Activate_Layer(slot, block, 1, h);
    NN_Output_Layer(slot, block, h, y);
    NN_Activate_Layer(slot, block, 2, y);
    NN_Scale_Outputs(slot, block, y);
}

void Retrieval_Evaluator::NN_Input_Vector(int slot, const float* channels, float* x) const {
    const Retrieval_Set* set = Evaluated_Set();
    if (set) NN_Input_Vector_Of(*set, slot, *this, Infrared_Channel_2(), Sample_Time(), channels, x);
}

// Fills x with the bias, the channels, the sensor values in use and the seasonal pair. This
// sequence decides which weight row and scale entry a value meets, so a new or moved input would
// shift all those behind it.
void Retrieval_Evaluator::NN_Input_Vector_Of(const Retrieval_Set& s, int slot, const Retrieval_Inputs& in,
                                             float irt2, std::int32_t time, const float* channels, float* x,
                                             Season_Memo* memo) {
    if (slot < 0 || slot >= rs::Slots) return;
    const int n = s.NAng[slot], F = s.NFreq[slot];
    const bool scan = Scan_Form(slot, n);
    const int tb = scan ? n * F : F;
    // Tested before the first write, so a slot with too many terms leaves x untouched, x[0]
    // included.
    if (n < 0 || F < 0 || tb + Sensor_Term_Count(s, slot) > rs::NNInputsMax) return;
    x[0] = 1.0f;
    int next = 1;
    if (scan) {
        // The channels lie frequency by frequency, but the network takes them angle by angle. With
        // 3 angles and 2 frequencies the channels are read in the order 0, 3, 1, 4, 2, 5.
        for (int a = 0; a < n; ++a)
            for (int f = 0; f < F; ++f) x[next++] = channels[f * n + a];
    } else {
        for (int f = 0; f < F; ++f) x[next++] = channels[f];
    }
    if (s.UseTS[slot]) x[next++] = in.SensorT;
    if (s.UseHS[slot]) x[next++] = in.SensorRH;
    // The factor 100 matches the pressure term of the regression in Sensor_Terms_Of.
    if (s.UsePS[slot]) x[next++] = in.SensorP * 100.0f;
    if (s.UseI1[slot]) x[next++] = static_cast<float>(in.SensorIRT1 + kKelvin);
    if (s.UseI2[slot]) x[next++] = static_cast<float>(irt2 + kKelvin);
    if (s.UseDY[slot]) {
        Season_Terms(time, x + next, memo);
        // The seasonal pair takes two places, cosine then sine.
        next += 2;
    }
}

void Retrieval_Evaluator::NN_Scale_Inputs(int slot, int block, float* x) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || !Network_Fits(*s, slot, block)) return;
    const float* offset = s->NNScale[slot][block][0];
    const float* factor = s->NNScale[slot][block][1];
    // Works in place, so a second call would scale twice. The bias x[0] is skipped and must stay
    // 1. A value of 280 with offset 250 and factor 0.02 becomes 0.6.
    for (int i = 0; i < s->NNInputs[slot]; ++i) x[i + 1] = (x[i + 1] - offset[i]) * factor[i];
}

// Each node's sum keeps its order of additions (a 32-bit float after each); blocks of nodes are
// formed side by side so that their chains of additions overlap.
void Retrieval_Evaluator::NN_Hidden_Layer(int slot, int block, const float* x, float* h) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || !Network_Fits(*s, slot, block)) return;
    const auto& w = s->NNW1[slot][block];
    const int hidden = s->NNHidden[slot], inputs = s->NNInputs[slot];
    // The bias for the output layer; NN_Activate_Layer steps over it so that it remains 1.
    h[0] = 1.0f;
    int k = 0;  // node k + 1 takes column k of the weights
    for (; k + kNodeBlock <= hidden; k += kNodeBlock) Hidden_Nodes<kNodeBlock>(w, x, inputs, k, h + 1 + k);
    for (; k < hidden; ++k) Hidden_Nodes<1>(w, x, inputs, k, h + 1 + k);
}

// Activates a single value. It needs no layer sizes, so it checks just the slot and block ranges
// and returns 0 outside them.
float Retrieval_Evaluator::NN_Activation(int slot, int block, float v) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::Slots || block < 0 || block >= rs::NNBlocks) return 0;
    return Activate(s->NNActivation[slot], s->NNSlope[slot][block], v);
}

void Retrieval_Evaluator::NN_Activate_Layer(int slot, int block, int layer, float* v) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || !Network_Fits(*s, slot, block) || (layer != 1 && layer != 2)) return;
    const int code = s->NNActivation[slot];
    const double slope = s->NNSlope[slot][block];
    // The hidden layer starts behind its bias value h[0].
    const int first = layer == 1 ? 1 : 0;
    // With 5 hidden nodes the indexes 1 to 5 are activated; with 3 outputs, 0 to 2.
    const int end = layer == 1 ? s->NNHidden[slot] + 1 : s->NNOutputs[slot];
    for (int k = first; k < end; ++k) v[k] = Activate(code, slope, v[k]);
}

void Retrieval_Evaluator::NN_Output_Layer(int slot, int block, const float* h, float* y) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || !Network_Fits(*s, slot, block)) return;
    const auto& w = s->NNW2[slot][block];
    const int outputs = s->NNOutputs[slot], hidden = s->NNHidden[slot];
    int o = 0;
    // Unlike h, y has no bias entry, so output o lands at y[o] directly.
    for (; o + kNodeBlock <= outputs; o += kNodeBlock) Output_Nodes<kNodeBlock>(w, h, hidden, o, y + o);
    for (; o < outputs; ++o) Output_Nodes<1>(w, h, hidden, o, y + o);
}

void Retrieval_Evaluator::NN_Scale_Outputs(int slot, int block, float* y) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || !Network_Fits(*s, slot, block)) return;
    // Rows 2 and 3 of the scale table serve the outputs, rows 0 and 1 the inputs. Scaled_Output
    // takes the factor before the offset.
    const float* offset = s->NNScale[slot][block][2];
    const float* factor = s->NNScale[slot][block][3];
    for (int o = 0; o < s->NNOutputs[slot]; ++o) y[o] = Scaled_Output(y[o], factor[o], offset[o]);
}
