// What every model switch pays for: decoding the family picture and reading the
// model's section of the calculator data file.
#include <benchmark/benchmark.h>

#include "display/Canvas.h"
#include "files/ScrambledPicture.h"
#include "files/TextList.h"
#include "models/CalcDesc.h"

static void Picture_DecodeScrambledFace(benchmark::State& state) {
    // A face-sized picture with some structure, so the compressor has work to undo.
    orv::Canvas face(420, 760, orv::rgb(30, 30, 30));
    for (int y = 0; y < face.height(); y += 7) face.line(0, y, face.width() - 1, (y * 3) % face.height(), orv::rgb(y % 256, 90, 200));
    std::string bytes;
    orv::encodePng(face, bytes);
    orv::scrambleBytes(bytes);
    orv::Canvas out;
    for (auto _ : state) {
        orv::decodeScrambledPicture(bytes, out);
        benchmark::DoNotOptimize(out.pixels().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(Picture_DecodeScrambledFace)->Name("Picture/DecodeScrambledFace")->Unit(benchmark::kMillisecond);

static void ModelDescription_Load(benchmark::State& state) {
    // 31 sections like a full dsplab.dat; the last one is wanted.
    orv::TextList list;
    for (int s = 0; s < 31; ++s) {
        const std::string tag = "<" + std::to_string(10 + s) + ">";
        list.push_back(tag);
        list.push_back("000 10~20~30~0~0~800~100~200~110~210~120~220~0~12~1~2~0~5~6~13~");
        for (int i = 0; i < 30; ++i) list.push_back("001" + std::to_string(10 + i % 20) + " 14 1 Y Label");
        for (int i = 0; i < 42; ++i) list.push_back("002 " + std::to_string(i) + "   // key");
        for (int i = 0; i < 58; ++i) list.push_back("003 " + std::to_string(i % 40));
        for (int i = 0; i < 42; ++i) list.push_back("004 KEY" + std::to_string(i));
        list.push_back(tag);
    }
    orv::TModelDescription md;
    for (auto _ : state) {
        orv::loadModelDescriptionFromList(list, 19, md);   // <45>
        benchmark::DoNotOptimize(md.aKeyCodes.data());
    }
}
BENCHMARK(ModelDescription_Load)->Name("ModelDescription/Load")->Unit(benchmark::kMicrosecond);
