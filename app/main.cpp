// quillon-dictionary: the dictionary window. Everything but this function
// lives in the app library, where the tests reach it.

#include <QApplication>

#include "app/dictionary_app.h"
#include "resources/resources.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  quillon::InitQuillonResources();
  quillon::DictionaryApp::SetApplicationNames();
  quillon::DictionaryApp dictionary;
  return dictionary.Run();
}
