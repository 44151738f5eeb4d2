/*
 * Holds worst-case arguments as constant data, one row for each power-of-two range, with nothing
 * computed at run time. The closer an argument lies to a multiple of pi/2, the more leading bits
 * cancel when that multiple is subtracted: at e = 48 the quotient is about 2^48.3 and the distance
 * 2^-68.9, so some 117 bits cancel. The test reads e from each row, searches that range afresh and
 * compares the four significands by position and the logarithm, so the fields of a row must change
 * together. The array is inline, so several sources can share one definition.
 */
#pragma once
// The 64-bit arguments nearest to a multiple of pi/2, the hardest for the reduction of sine and
// cosine: for each exponent e = -1..62 of |x| = m * 2^(e - 63), the four significands m (top bit
// set) whose x * 2/pi lies nearest an integer, the nearest first, and log2 of the nearest one's
// distance f, in quarter turns. half_pi_multiples_test.cpp finds them by an exact search.
//
// The nearest of all is m = 0xfb3ab09a4ba1d149 (18102975828909478217) at e = 48, x =
// 552458979153731.635..., 2^-68.858 of a quarter turn below 351706309551275 * pi/2; the next are
// 2^-67.865 (e = 9) and 2^-67.841 (e = 60). The reduction counts on |f| >= 2^-69.2, which holds
// with 0.34 bit to spare. At e = -1 (x from 1/2 to 1) the nearest multiple is 0.
#include <cstdint>

// One row covers x in [2^e, 2^(e+1)), since the top bit of m is set. A significand can stay for
// several rows: at distances this small, doubling x doubles the distance and adds 1 to its
// logarithm. Thus 0xc90fdaa22168c235 leads at e = 0 with -65.763 and at e = 1 with -64.763; at e =
// 2 it would have -63.763, so 0xfb53d14aa9c2f2c2 with -66.325 takes the lead.
struct NearestToHalfPiMultiples {
    // Rises by one from row to row, so the row for e stands at index e + 1, though the test goes
    // by this field and not by the index. At e = -1 the smallest x, 1/2, gives x * 2/pi = 0.3183,
    // whose log2 is -1.651, and the distance from 0 grows with x, which is why that row's
    // significands simply count up from 0x8000000000000000.
    int e;
    // Unsigned, since the set top bit would make a signed 64-bit value negative. The order is by
    // distance, not by size, and mixes both sides of the multiple. At e = 0 one unit of m is 2^-63
    // and pi/2 lies about 0.23 of a unit below 0xc90fdaa22168c235, so the distances in units are
    // 0.23 for the ending 235, 0.77 for 234, 1.23 for 236 and 1.77 for 233, as the row has them.
    std::uint64_t m[4];
    // Belongs to m[0] alone. It counts quarter turns, so the distance in radians is pi/2 times as
    // large, about 0.65 more in log2: -68.858 at e = 48 becomes about -68.21. Three decimals are
    // needed, since the test allows a difference of only 0.0005, half a unit of the last one.
    double log2Distance;
};

// clang-format off
inline constexpr NearestToHalfPiMultiples NEAREST_TO_HALF_PI_MULTIPLES[] = {
    {-1, {0x8000000000000000, 0x8000000000000001, 0x8000000000000002, 0x8000000000000003}, -1.651},
    {0, {0xc90fdaa22168c235, 0xc90fdaa22168c234, 0xc90fdaa22168c236, 0xc90fdaa22168c233}, -65.763},
    {1, {0xc90fdaa22168c235, 0xc90fdaa22168c234, 0xc90fdaa22168c236, 0xc90fdaa22168c233}, -64.763},
    {2, {0xfb53d14aa9c2f2c2, 0xc90fdaa22168c235, 0x96cbe3f9990e91a8, 0x96cbe3f9990e91a7}, -66.325},
    {3, {0xfb53d14aa9c2f2c2, 0xafeddf4ddd3ba9ee, 0xc90fdaa22168c235, 0xe231d5f66595da7b}, -65.325},
    {4, {0xfb53d14aa9c2f2c2, 0xd5a0d84c437f4e58, 0xa35ce1a3bb251dcb, 0xafeddf4ddd3ba9ee}, -64.325},
    {5, {0xe87a54cb76a1208d, 0xfb53d14aa9c2f2c2, 0xd5a0d84c437f4e58, 0x9083652488034b96}, -64.836},
    {6, {0xb3121eb865c14cf7, 0xe87a54cb76a1208d, 0xfb53d14aa9c2f2c2, 0xa038a239329f7ac2}, -66.072},
    {7, {0xb3121eb865c14cf7, 0xcdc639c1ee3136c2, 0x985e03aedd51632c, 0xe87a54cb76a1208d}, -65.072},
    {8, {0xb3121eb865c14cf7, 0xcdc639c1ee3136c2, 0xff41208fd469fe8d, 0x819737ea7f88852c}, -64.072},
    {9, {0x8cfa9dccae6cf42c, 0xf3ddbaada5858f8d, 0xb3121eb865c14cf7, 0xcdc639c1ee3136c2}, -67.865},
    {10, {0x8cfa9dccae6cf42c, 0xd377ecb305a36e42, 0xf3ddbaada5858f8d, 0xad606bc74e4f1577}, -66.865},
    {11, {0x8cfa9dccae6cf42c, 0xb039453fda083137, 0xd377ecb305a36e42, 0xf6b69426313eab4d}, -65.865},
    {12, {0x8cfa9dccae6cf42c, 0xb039453fda083137, 0xd377ecb305a36e42, 0xf6b69426313eab4d}, -64.865},
    {13, {0x8cfa9dccae6cf42c, 0xb039453fda083137, 0xd377ecb305a36e42, 0xf6b69426313eab4d}, -63.865},
    {14, {0x8cfa9dccae6cf42c, 0xb039453fda083137, 0xd377ecb305a36e42, 0xf65b78f71fc787d5}, -62.865},
    {15, {0xf689068ea8831991, 0xd34a5f1b7ce7dc86, 0xb00bb7a8514c9f7b, 0x8ccd103525b16270}, -65.265},
    {16, {0xf689068ea8831991, 0xd34a5f1b7ce7dc86, 0x8ce3d700ea0f2b4e, 0xb00bb7a8514c9f7b}, -64.265},
    {17, {0xb0171b0e337b83ea, 0xf689068ea8831991, 0xd34a5f1b7ce7dc86, 0x8ce3d700ea0f2b4e}, -66.736},
    {18, {0xb0171b0e337b83ea, 0xc1b0bd14d831b038, 0x9e7d79078ec5579c, 0xf689068ea8831991}, -65.736},
    {19, {0xb0171b0e337b83ea, 0xb8e3ec1185d69a11, 0xa74a4a0ae1206dc3, 0xff55d791fade2fb8}, -64.736},
    {20, {0xb0171b0e337b83ea, 0xe0834a536987eff8, 0x8877bccc4fca2e03, 0xd7b67950172cd9d1}, -63.736},
    {21, {0xc84d32b0ce81b9f1, 0xb0171b0e337b83ea, 0xe0834a536987eff8, 0x8877bccc4fca2e03}, -66.507},
    {22, {0xc84d32b0ce81b9f1, 0x902c601bf41fbdf3, 0xe837eda30ddd7fe8, 0xa86277be8f25f3fa}, -65.507},
    {23, {0xac3cc9666150bbf2, 0xc84d32b0ce81b9f1, 0x902c601bf41fbdf3, 0xe45d9bfb3bb2b7f0}, -64.572},
    {24, {0xac3cc9666150bbf2, 0xc84d32b0ce81b9f1, 0x902c601bf41fbdf3, 0xe45d9bfb3bb2b7f0}, -63.572},
    {25, {0xe5543065303d69ee, 0x8f35cbb1ff950bf5, 0xac3cc9666150bbf2, 0xc84d32b0ce81b9f1}, -64.711},
    {26, {0xe5543065303d69ee, 0x8f35cbb1ff950bf5, 0xc8c87ce5c8c712f0, 0xabc17f31670b62f3}, -63.711},
    {27, {0xf39a0a24e3f8956d, 0x80eff1f24bd9e076, 0xe5543065303d69ee, 0x8f35cbb1ff950bf5}, -65.463},
    {28, {0xf39a0a24e3f8956d, 0xb322112bbe0ba532, 0x80eff1f24bd9e076, 0xc167eaeb71c6d0b1}, -64.463},
    {29, {0x9a09018f04f2c2d4, 0xf39a0a24e3f8956d, 0xda80fa882adfb30f, 0xb322112bbe0ba532}, -66.905},
    {30, {0x9a09018f04f2c2d4, 0xe70d8256876c243e, 0xf39a0a24e3f8956d, 0xa695895d617f3403}, -65.905},
    {31, {0x9a09018f04f2c2d4, 0xc08b41f2c62f7389, 0xe70d8256876c243e, 0xf39a0a24e3f8956d}, -64.905},
    {32, {0x9a09018f04f2c2d4, 0xc08b41f2c62f7389, 0xe70d8256876c243e, 0xda12a60bd514047b}, -63.905},
    {33, {0x9a09018f04f2c2d4, 0xc08b41f2c62f7389, 0xe70d8256876c243e, 0xf3d134630ede6cb7}, -62.905},
    {34, {0xda2e3b2aea86f020, 0xb3abfac7294a3f6b, 0x8d29ba63680d8eb6, 0x9a09018f04f2c2d4}, -64.749},
    {35, {0xda2e3b2aea86f020, 0x93995df9368028c5, 0xb3abfac7294a3f6b, 0xba1b9e5cf7bcd97a}, -63.749},
    {36, {0xa3a2ac602fe53418, 0xda2e3b2aea86f020, 0xca24ecc3f121e4cd, 0x93995df9368028c5}, -63.164},
    {37, {0x885ce4fad2945614, 0xa3a2ac602fe53418, 0xbee873c58d36121c, 0xe56ab4294e72c2d1}, -62.427},
    {38, {0x885ce4fad2945614, 0x95ffc8ad813cc516, 0xa3a2ac602fe53418, 0xb1459012de8da31a}, -61.427},
    {39, {0x818b73217b401e93, 0x885ce4fad2945614, 0x8f2e56d429e88d95, 0x95ffc8ad813cc516}, -60.501},
    {40, {0xd5924ce4197e8637, 0xdc63bebd70d2bdb8, 0xcec0db0ac22a4eb6, 0xe3353096c826f539}, -65.906},
    {41, {0xd5924ce4197e8637, 0xdc63bebd70d2bdb8, 0xcec0db0ac22a4eb6, 0xe3353096c826f539}, -64.906},
    {42, {0xd5924ce4197e8637, 0x9e795d34bd49d6c9, 0xa54acf0e149e0e4a, 0xdc63bebd70d2bdb8}, -63.906},
    {43, {0xf11ec4bbc798ddee, 0xd5924ce4197e8637, 0xba05d50c6b642e80, 0x9e795d34bd49d6c9}, -63.724},
    {44, {0x941bda3591e6c6ae, 0xf11ec4bbc798ddee, 0xafa8520d40011e65, 0xd5924ce4197e8637}, -64.654},
    {45, {0x941bda3591e6c6ae, 0xc29d4f78acbfd24e, 0xde29c7505ada2a05, 0xf11ec4bbc798ddee}, -63.654},
    {46, {0xab5c94d71f534c7e, 0xf56a81f1e846afd5, 0x941bda3591e6c6ae, 0xc29d4f78acbfd24e}, -64.956},
    {47, {0xab5c94d71f534c7e, 0xf56a81f1e846afd5, 0x9fbc3786589d0996, 0xb6fcf227e6098f66}, -63.956},
    {48, {0xfb3ab09a4ba1d149, 0xa58c662ebbf82b0a, 0xab5c94d71f534c7e, 0xf56a81f1e846afd5}, -68.858},
    {49, {0xfb3ab09a4ba1d149, 0xa8747d82eda5bbc4, 0xa58c662ebbf82b0a, 0xf852994619f4408f}, -67.858},
    {50, {0xfb3ab09a4ba1d149, 0xa70071d8d4cef367, 0xa8747d82eda5bbc4, 0xf9c6a4f032cb08ec}, -66.858},
    {51, {0xfb3ab09a4ba1d149, 0xd11d913990386258, 0xa70071d8d4cef367, 0xa8747d82eda5bbc4}, -65.858},
    {52, {0xfb3ab09a4ba1d149, 0x92abe7fd8385a01d, 0xd11d913990386258, 0xbcc9075e3eef0f0e}, -64.858},
    {53, {0xfb3ab09a4ba1d149, 0xc6f34c4be793b8b3, 0x9cd62ceb2c2a49c2, 0x92abe7fd8385a01d}, -63.858},
    {54, {0xfb3ab09a4ba1d149, 0xe116fe73199ac4fe, 0xc6f34c4be793b8b3, 0x82b27ac3fa233d77}, -62.858},
    {55, {0xa4d2e387f0db7b15, 0x8aaf3160bed46eca, 0xbef695af22e28760, 0xd91a47d654e993ab}, -66.636},
    {56, {0xa4d2e387f0db7b15, 0xea2a7c385045b27a, 0x8aaf3160bed46eca, 0xbef695af22e28760}, -65.636},
    {57, {0xa4d2e387f0db7b15, 0xea2a7c385045b27a, 0xd49088f3b9941ced, 0xba6cd6cc878d10a2}, -64.636},
    {58, {0x8cf410d20c7f2a29, 0xa4d2e387f0db7b15, 0xbcb1b63dd537cc01, 0xea2a7c385045b27a}, -65.145},
    {59, {0x98e37a2cfead529f, 0x8cf410d20c7f2a29, 0xa4d2e387f0db7b15, 0x8104a7771a5101b3}, -64.260},
    {60, {0x92ebc57f85963e64, 0x98e37a2cfead529f, 0x8cf410d20c7f2a29, 0x9edb2eda77c466da}, -67.841},
    {61, {0x92ebc57f85963e64, 0xdc61a83f48615d96, 0xe2595cecc17871d1, 0x98e37a2cfead529f}, -66.841},
    {62, {0x92ebc57f85963e64, 0xb7a6b6df66fbcdfd, 0xdc61a83f48615d96, 0xe2595cecc17871d1}, -65.841},
};
// clang-format on
