/*
 * Times four save-store operations: writing and reading a whole record, and reading and writing
 * one integer key. Each benchmark opens the store on its own temporary directory before the timed
 * loop and closes it after the loop, so neither step is measured. Results pass through
 * DoNotOptimize so that the compiler cannot drop the work that produced them.
 */
#include <benchmark/benchmark.h>

#include "core/SaveData.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

namespace {

// A record as a long-played game has it: most maps passed, everything owned.
SaveData PlayedRecord() {
  SaveData d;
  d.Coin = 123'456;
  for (int map = 0; map < 120; ++map) d.SetPassMap(map);
  d.CharacterData = {CharacterType::the_Titan, CharacterType::Dapper_Gent, CharacterType::Fryer};
  d.WheelData = {WheelType::bike_1, WheelType::bike_2, WheelType::bike_3};
  return d;
}

void BM_RecordSave(benchmark::State& state) {
  storetest::TempDir dir;
  store::SaveStore& saves = store::SaveStore::Open(dir.path());
  SaveData record = PlayedRecord();
  for (auto _ : state) {
    // Changing the coins makes each iteration save a record that differs from the one before it.
    record.Coin++;
    benchmark::DoNotOptimize(saves.SetRecord("KEY_DATA_101", record));
  }
  // Must run before the scope ends, because `dir` is destroyed there and the store was opened on
  // its path.
  store::SaveStore::CloseCurrent();
}
BENCHMARK(BM_RecordSave);

void BM_RecordLoad(benchmark::State& state) {
  storetest::TempDir dir;
  store::SaveStore& saves = store::SaveStore::Open(dir.path());
  saves.SetRecord("KEY_DATA_101", PlayedRecord());
  for (auto _ : state) {
    // The conversion from the stored form to SaveData is part of the timed work.
    SaveData loaded = saves.GetRecord("KEY_DATA_101")->get<SaveData>();
    benchmark::DoNotOptimize(loaded.Coin);
  }
  store::SaveStore::CloseCurrent();
}
BENCHMARK(BM_RecordLoad);

void BM_TypedKeyRead(benchmark::State& state) {
  storetest::TempDir dir;
  store::SaveStore& saves = store::SaveStore::Open(dir.path());
  saves.SetInt("CountPlayGame", 7);
  for (auto _ : state) benchmark::DoNotOptimize(saves.GetInt("CountPlayGame", 0));
  store::SaveStore::CloseCurrent();
}
BENCHMARK(BM_TypedKeyRead);

void BM_TypedKeyWrite(benchmark::State& state) {
  storetest::TempDir dir;
  store::SaveStore& saves = store::SaveStore::Open(dir.path());
  int32_t count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(saves.SetInt("CountPlayGame", ++count));
  store::SaveStore::CloseCurrent();
}
BENCHMARK(BM_TypedKeyWrite);

}  // namespace
