// A stand-in for the program in filtered_list_store_test: changes and saves
// the filtered lists in the folder given on the command line through
// FilteredListStore, so that the test can kill it at any moment.
//
//   filtered_list_saver DIR loop   saves both lists kSaverRounds times, each
//                                  save one entry longer than the last, then
//                                  waits to be ended
//   filtered_list_saver DIR once   adds one entry to the English list,
//                                  prints "saved" and waits to be ended
//
// Every list it writes is FilteredListSaverGeneration(n) for some n, so the
// test can tell a whole list from a torn one.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/filtered_list_saver.h"
#include "app/filtered_list_store.h"
#include "engine/script_class.h"

namespace {

size_t Generation(const quillon::FilteredList& list) {
  return list.size() < quillon::kSaverBaseEntries ? 0 : list.size() - quillon::kSaverBaseEntries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: filtered_list_saver DIR loop|once\n");
    return 64;
  }
  quillon::FilteredListStore store(QString::fromLocal8Bit(argv[1]));
  store.Load();
  if (std::strcmp(argv[2], "once") == 0) {
    quillon::FilteredList list = store.List(quillon::kLanguageEnglish);
    list.push_back("kept at the end");
    if (!store.SetList(quillon::kLanguageEnglish, list)) return 1;
    std::printf("saved\n");
    std::fflush(stdout);
    for (;;) pause();
  }
  // Goes on from what an earlier, killed run left.
  size_t english = Generation(store.List(quillon::kLanguageEnglish));
  size_t turkish = Generation(store.List(quillon::kLanguageTurkish));
  for (int round = 0; round < quillon::kSaverRounds; ++round) {
    store.SetList(quillon::kLanguageEnglish, quillon::FilteredListSaverGeneration(++english));
    store.SetList(quillon::kLanguageTurkish, quillon::FilteredListSaverGeneration(++turkish));
  }
  for (;;) pause();
}
