// The label table. The domain labels are the ones the English-Turkish data
// uses at least a few times; a parenthesised text that is not here stays a
// gloss and is copied as it stands.

#include "tools/compiler/labels.h"

#include <cstring>

namespace quillon {

namespace {

constexpr LabelKind kD = LabelKind::kDomain;
constexpr LabelKind kW = LabelKind::kWordClass;

// key, canonical, kind, part of speech, gender/number
const Label kLabels[] = {
    // Subjects.
    {"anat", "(anat.)", kD, 0, 0},       {"antro", "(antro.)", kD, 0, 0},
    {"ark", "(ark.)", kD, 0, 0},         {"ask", "(ask.)", kD, 0, 0},
    {"astr", "(astr.)", kD, 0, 0},       {"astrol", "(astrol.)", kD, 0, 0},
    {"ahci", "(ahçı.)", kD, 0, 0},       {"bahc", "(bahç.)", kD, 0, 0},
    {"bakt", "(bakt.)", kD, 0, 0},       {"bayt", "(bayt.)", kD, 0, 0},
    {"beysbol", "(beysbol)", kD, 0, 0},  {"biyokim", "(biyokim.)", kD, 0, 0},
    {"biyol", "(biyol.)", kD, 0, 0},     {"bot", "(bot.)", kD, 0, 0},
    {"bric", "(briç)", kD, 0, 0},        {"cogr", "(coğr.)", kD, 0, 0},
    {"dy", "(d.y.)", kD, 0, 0},          {"den", "(den.)", kD, 0, 0},
    {"dilb", "(dilb.)", kD, 0, 0},       {"disci", "(dişçi.)", kD, 0, 0},
    {"ecza", "(ecza.)", kD, 0, 0},       {"edeb", "(edeb.)", kD, 0, 0},
    {"elek", "(elek.)", kD, 0, 0},       {"fels", "(fels.)", kD, 0, 0},
    {"fiz", "(fiz.)", kD, 0, 0},         {"fizyol", "(fizyol.)", kD, 0, 0},
    {"foto", "(foto.)", kD, 0, 0},       {"gazet", "(gazet.)", kD, 0, 0},
    {"geom", "(geom.)", kD, 0, 0},       {"gram", "(gram.)", kD, 0, 0},
    {"guzsan", "(güz. san.)", kD, 0, 0}, {"hav", "(hav.)", kD, 0, 0},
    {"huk", "(huk.)", kD, 0, 0},         {"ikt", "(ikt.)", kD, 0, 0},
    {"ilah", "(ilah.)", kD, 0, 0},       {"iskambil", "(iskambil)", kD, 0, 0},
    {"jeol", "(jeol.)", kD, 0, 0},       {"kil", "(kil.)", kD, 0, 0},
    {"kim", "(kim.)", kD, 0, 0},         {"konsan", "(kon. san.)", kD, 0, 0},
    {"kriket", "(kriket)", kD, 0, 0},    {"mad", "(mad.)", kD, 0, 0},
    {"mak", "(mak.)", kD, 0, 0},         {"mal", "(mal.)", kD, 0, 0},
    {"man", "(man.)", kD, 0, 0},         {"mat", "(mat.)", kD, 0, 0},
    {"matb", "(matb.)", kD, 0, 0},       {"meteor", "(meteor.)", kD, 0, 0},
    {"mim", "(mim.)", kD, 0, 0},         {"min", "(min.)", kD, 0, 0},
    {"mit", "(mit.)", kD, 0, 0},         {"muh", "(müh.)", kD, 0, 0},
    {"muz", "(müz.)", kD, 0, 0},         {"oto", "(oto.)", kD, 0, 0},
    {"paleont", "(paleont.)", kD, 0, 0}, {"pol", "(pol.)", kD, 0, 0},
    {"psik", "(psik.)", kD, 0, 0},       {"radyo", "(radyo)", kD, 0, 0},
    {"satranc", "(satranç)", kD, 0, 0},  {"sig", "(sig.)", kD, 0, 0},
    {"siir", "(şiir)", kD, 0, 0},        {"sosyol", "(sosyol.)", kD, 0, 0},
    {"spor", "(spor)", kD, 0, 0},        {"tar", "(tar.)", kD, 0, 0},
    {"tek", "(tek.)", kD, 0, 0},         {"terz", "(terz.)", kD, 0, 0},
    {"tic", "(tic.)", kD, 0, 0},         {"tib", "(tıb.)", kD, 0, 0},
    {"tiyatro", "(tiyatro)", kD, 0, 0},  {"zool", "(zool.)", kD, 0, 0},
    // Register, time, frequency and use.
    {"argo", "(argo)", kD, 0, 0},        {"asag", "(aşağ.)", kD, 0, 0},
    {"colloq", "(colloq.)", kD, 0, 0},   {"eski", "(eski)", kD, 0, 0},
    {"fig", "(fig.)", kD, 0, 0},         {"gen", "(gen.)", kD, 0, 0},
    {"informal", "(informal)", kD, 0, 0}, {"kaba", "(kaba)", kD, 0, 0},
    {"kdili", "(k. dili)", kD, 0, 0},    {"leh", "(leh.)", kD, 0, 0},
    {"mec", "(mec.)", kD, 0, 0},         {"nad", "(nad.)", kD, 0, 0},
    {"saka", "(şaka)", kD, 0, 0},        {"slang", "(slang)", kD, 0, 0},
    // Capital or small initial of the English word in this sense.
    {"bh", "(b. h.)", kD, 0, 0},         {"kh", "(k. h.)", kD, 0, 0},
    // Regions and languages of origin.
    {"abd", "(A.B.D.)", kD, 0, 0},       {"al", "(Al.)", kD, 0, 0},
    {"fr", "(Fr.)", kD, 0, 0},           {"ing", "(İng.)", kD, 0, 0},
    {"irl", "(İrl.)", kD, 0, 0},         {"iskoc", "(İskoç.)", kD, 0, 0},
    {"isp", "(İsp.)", kD, 0, 0},         {"it", "(İt.)", kD, 0, 0},
    {"lat", "(Lat.)", kD, 0, 0},         {"yu", "(Yu.)", kD, 0, 0},
    // Word classes: they become the tag and leave the text.
    {"isim", "(isim)", kW, kPosNoun, 0},
    {"zarf", "(zarf)", kW, kPosAdverb, 0},
    {"edat", "(edat)", kW, kPosPreposition, 0},
    {"fiil", "(fiil)", kW, kPosVerb, 0},
    {"sifat", "(sıfat)", kW, kPosAdjective, 0},
    {"sif", "(sıf.)", kW, kPosAdjective, 0},
    {"onek", "(önek)", kW, kPosPrefix, 0},
    {"kis", "(kıs.)", kW, kPosAbbreviation, 0},
    {"baglac", "(bağlaç)", kW, kPosConjunction, 0},
    {"bag", "(bağ.)", kW, kPosConjunction, 0},
    {"unlem", "(ünlem)", kW, kPosInterjection, 0},
    {"ulem", "(ünlem)", kW, kPosInterjection, 0},
    {"zam", "(zam.)", kW, kPosPronoun, 0},
    {"sonek", "(sonek)", kW, kPosSuffix, 0},
    {"eril", "(eril)", kW, 0, kGenderMasculine},
    {"disil", "(dişil)", kW, 0, kGenderFeminine},
    {"cog", "(çoğ.)", kW, 0, kNumberPlural},
    // See also.
    {"bak", "(bak.)", LabelKind::kCrossReference, 0, 0},
};

// A two-byte UTF-8 letter and its ASCII fold.
struct Fold {
  unsigned char lead, trail;
  char ascii;
};

const Fold kFolds[] = {
    {0xC4, 0xB1, 'i'}, {0xC4, 0xB0, 'i'},  // ı İ
    {0xC5, 0x9F, 's'}, {0xC5, 0x9E, 's'},  // ş Ş
    {0xC4, 0x9F, 'g'}, {0xC4, 0x9E, 'g'},  // ğ Ğ
    {0xC3, 0xA7, 'c'}, {0xC3, 0x87, 'c'},  // ç Ç
    {0xC3, 0xB6, 'o'}, {0xC3, 0x96, 'o'},  // ö Ö
    {0xC3, 0xBC, 'u'}, {0xC3, 0x9C, 'u'},  // ü Ü
    {0xC3, 0xA2, 'a'}, {0xC3, 0xAE, 'i'},  // â î
    {0xC3, 0xBB, 'u'},                     // û
    {0xC3, 0xBD, 'i'}, {0xC3, 0x9D, 'i'},  // ý Ý: ı İ read as Windows-1252
    {0xC3, 0xBE, 's'}, {0xC3, 0x9E, 's'},  // þ Þ: ş Ş likewise
    {0xC3, 0xB0, 'g'}, {0xC3, 0x90, 'g'},  // ð Ð: ğ Ğ likewise
};

}  // namespace

std::string FoldLabelKey(std::string_view text) {
  std::string key;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '.' || c == ' ') continue;
    if (c >= 'A' && c <= 'Z') {
      key.push_back(static_cast<char>(c - 'A' + 'a'));
      continue;
    }
    if (c >= 0x80 && i + 1 < text.size()) {
      const unsigned char t = static_cast<unsigned char>(text[i + 1]);
      bool folded = false;
      for (const Fold& f : kFolds) {
        if (f.lead == c && f.trail == t) {
          key.push_back(f.ascii);
          folded = true;
          break;
        }
      }
      if (folded) {
        ++i;
        continue;
      }
    }
    key.push_back(static_cast<char>(c));
  }
  return key;
}

namespace {

// Keys that are words of English or Turkish too.
const char* const kWordKeys[] = {"al", "ark", "ask", "bag", "bak", "den", "fig", "gen", "it",  "kil", "kim",
                                 "mak", "mal", "man", "mat", "min", "mit", "pol", "tar", "tek", "leh", "mec"};

bool IsWordKey(const char* key) {
  for (const char* w : kWordKeys) {
    if (std::strcmp(w, key) == 0) return true;
  }
  return false;
}

}  // namespace

bool IsWordLikeLabel(const Label& label) { return IsWordKey(label.key); }

const Label* FindLabel(std::string_view text) {
  if (text.empty() || text.size() > 24) return nullptr;
  const std::string key = FoldLabelKey(text);
  for (const Label& label : kLabels) {
    if (key != label.key) continue;
    const bool dotted = text.find('.') != std::string_view::npos;
    if (!dotted && (key == "bak" || key == "bag")) return nullptr;
    return &label;
  }
  return nullptr;
}

const Label* FindLabelAfterWord(std::string_view text) {
  const Label* label = FindLabel(text);
  if (label == nullptr || text.find('.') != std::string_view::npos) return label;
  return IsWordKey(label->key) ? nullptr : label;
}

bool IsNaturalHistoryLabel(const Label& label) {
  for (const char* key : {"bot", "zool", "biyol", "bakt"}) {
    if (std::strcmp(label.key, key) == 0) return true;
  }
  return false;
}

bool IsBritishLabel(const Label& label) { return std::strcmp(label.key, "ing") == 0; }

}  // namespace quillon
