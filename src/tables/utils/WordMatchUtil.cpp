/*
 * Replaces tagged ids in rich text with coloured event links. A Kind describes the tags, link
 * word, lookup and colour function of one sort of link, and pass does the replacement for
 * whichever Kind it is given. matchTxt repeats passes until a kind is used up, while the
 * single-kind functions make one pass. The lookups live in a singleton and must be set before
 * matching, since a kind without one leaves its tags as they are.
 */
#include "tables/utils/WordMatchUtil.h"

#include "platform/core/Singleton.h"
#include "tables/csv/CsvValue.h"
#include "tables/utils/ColorUtil.h"

namespace game {

namespace {

// Held as a singleton so that tests start without the lookups of an earlier test.
struct LookupHolder {
  WordMatchUtil::Lookups lookups;
};

WordMatchUtil::Lookups& lookups() { return platform::Singleton<LookupHolder>::getInstance().lookups; }

// The lookup is held as a pointer to a member of Lookups, not as a function, so these constants
// can exist before setLookups runs and pass picks up whatever is set at that moment.
struct Kind {
  std::string_view open;
  std::string_view close;
  std::string_view link;
  WordMatchUtil::Lookup WordMatchUtil::Lookups::*lookup;
  std::string_view (*color)(int);
  bool needsName;
};

const Kind kCard{
    "{card}", "{/card}", WordMatchUtil::CARD, &WordMatchUtil::Lookups::card, &ColorUtil::getCardColorByQuality, true};
const Kind kItem{
    "{item}", "{/item}", WordMatchUtil::ITEM, &WordMatchUtil::Lookups::item, &ColorUtil::getItemColorByQuality, false};
const Kind kGift{
    "{gift}", "{/gift}", WordMatchUtil::GIFT, &WordMatchUtil::Lookups::gift, &ColorUtil::getItemColorByQuality, false};
const Kind kEquip{
    "{equip}", "{/equip}", WordMatchUtil::EUQIP, &WordMatchUtil::Lookups::equip, &ColorUtil::getEquipColorByQuality,
    false};

std::string removeAll(std::string s, std::string_view what) {
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p)) s.erase(p, what.size());
  return s;
}

std::string replaceAll(std::string_view s, std::string_view what, std::string_view with) {
  std::string out;
  size_t from = 0;
  // The search resumes behind the text just replaced and reads only the source, so a replacement
  // that contains the searched text is not expanded again.
  for (size_t p = s.find(what); p != std::string_view::npos; p = s.find(what, from)) {
    out.append(s, from, p - from);
    out.append(with);
    from = p + what.size();
  }
  out.append(s, from, std::string_view::npos);
  return out;
}

size_t count(std::string_view s, std::string_view what) {
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string_view::npos; p = s.find(what, p + what.size())) ++n;
  return n;
}

// Takes the first opening and the first closing tag, reads the id between them and replaces every
// identical span in the text at once. In "{item}7{/item} {item}8{/item} {item}7{/item}" one pass
// links both 7s and leaves the 8 for the next pass.
std::string pass(std::string_view text, const Kind& kind) {
  size_t open = text.find(kind.open);
  size_t close = text.find(kind.close);
  // A closing tag that stands before the first opening one also ends the pass with the text
  // unchanged.
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::string(text);
  std::string_view span = text.substr(open, close + kind.close.size() - open);
  std::string inner = removeAll(removeAll(std::string(span), kind.open), kind.close);
  int32_t id = csv::toInt32(csv::textToNumber(inner));
  const auto& lookup = lookups().*kind.lookup;
  std::optional<WordMatchUtil::LinkRow> row = lookup ? lookup(id) : std::nullopt;
  // An unknown id keeps its tags visible. A row without a name does so only for cards; the other
  // kinds produce a link with empty text.
  if (!row || (kind.needsName && row->name.empty())) return std::string(text);
  std::string link = "<a href='event:";
  link += kind.link;
  // The link carries the key from the row, which need not be the id written in the text.
  link += "|" + std::to_string(row->key) + "'><font color='";
  link += kind.color(row->quality);
  link += "'>" + row->name + "</font></a>";
  return replaceAll(text, span, link);
}

std::string expandAll(std::string text, const Kind& kind) {
  // Each pass replaces at least one opening tag; stop when one does not (a name that holds a tag of its
  // own kind would otherwise expand forever).
  size_t tags = count(text, kind.open);
  while (tags > 0) {
    std::string next = pass(text, kind);
    size_t left = count(next, kind.open);
    // The count of opening tags must fall with each round, which bounds the rounds by the initial
    // count. When it does not fall, the result of this last pass is still kept.
    if (next == text || left >= tags) {
      text = std::move(next);
      break;
    }
    text = std::move(next);
    tags = left;
  }
  return text;
}

}  // namespace

void WordMatchUtil::setLookups(Lookups l) { lookups() = std::move(l); }

namespace {

// The returned function keeps the two field names as views, so they must outlive it; the callers
// pass string literals.
WordMatchUtil::Lookup fromRows(WordMatchUtil::RowLookup rows, std::string_view keyField,
                               std::string_view qualityField) {
  // An empty result lets pass see that the kind has no lookup. Wrapping an empty function would
  // instead throw on the first call.
  if (!rows) return {};
  return [rows = std::move(rows), keyField, qualityField](int32_t id) -> std::optional<WordMatchUtil::LinkRow> {
    CsvRowPtr row = rows(id);
    if (!row) return std::nullopt;
    return WordMatchUtil::LinkRow{row->getInt(keyField), row->getString("Csv_Name"), row->getInt32(qualityField)};
  };
}

}  // namespace

void WordMatchUtil::setRowLookups(RowLookups rows) {
  // The entries are matched to the fields of Lookups by position: card, item, gift, equip.
  setLookups({fromRows(std::move(rows.card), "Csv_Id", "Csv_Quality"),
              fromRows(std::move(rows.item), "Csv_ItemId", "Csv_Quality"),
              fromRows(std::move(rows.gift), "Csv_Id", "Csv_GiftQuality"),
              fromRows(std::move(rows.equip), "Csv_Id", "Csv_Quality")});
}

std::string WordMatchUtil::matchTxt(std::string_view text) {
  std::string s(text);
  // The order shows when names contain tags: a gift tag inside a card name is expanded by the
  // later gift round, but a card tag inside a gift name stays as text.
  for (const Kind* kind : {&kCard, &kItem, &kGift, &kEquip}) s = expandAll(std::move(s), *kind);
  return s;
}

std::string WordMatchUtil::matchCard(std::string_view text) { return pass(text, kCard); }
std::string WordMatchUtil::matchItem(std::string_view text) { return pass(text, kItem); }
std::string WordMatchUtil::matchGift(std::string_view text) { return pass(text, kGift); }
std::string WordMatchUtil::matchEquiptment(std::string_view text) { return pass(text, kEquip); }

// Works character by character, so the ampersands it writes are not escaped again. Escaping the
// opening brace is enough to keep the tag search from matching. Apply it to the inserted piece
// before matchTxt, because escaping the finished text would break its links.
std::string WordMatchUtil::asText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '{':
        out += "&#123;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace game
