/*
 * Decides whether a typed name, code or title can be kept, tells the reader why not, and finds
 * pupils' names again in files. The public Accept functions get a fault from one of the two
 * `FaultOf`, then explain it in the words for a pupil or for a teacher. The shorter `FaultOf`
 * looks at the text alone; the one with a `FileNaming` also looks at the file that the name would
 * get. Pupils are compared through `PupilName`, so accents and case make no difference.
 */
#include "toolkit/school/names.h"

#include <algorithm>

#include "toolkit/school/notice.h"

namespace preau {
namespace {

std::optional<NameFault> FaultOf(std::string_view text) {
  return ReadsBack(text) ? std::nullopt : std::optional(NameFault::DoesNotReadBack);
}

std::string Reason(NameFault fault) {
  switch (fault) {
    case NameFault::DoesNotReadBack: return "Il ne faut ni espace au début, ni virgule, ni guillemet."_cp;
    case NameFault::NotAFileName: return "Il ne faut aucun de ces signes : . / \\ : * ? < > |";
    case NameFault::Reserved: return "Le programme s'en sert déjà pour un de ses fichiers."_cp;
    case NameFault::Taken: break;
  }
  return "Un autre nom commence déjà par les mêmes lettres."_cp;
}

bool AcceptFromPupil(Machine& m, const NoticeLook& look, std::optional<NameFault> fault) {
  if (!fault) return true;
  const bool clash = fault == NameFault::Reserved || fault == NameFault::Taken;
  ShowWarning(
      m, look,
      {"Je ne peux pas t'inscrire sous ce nom.", Reason(*fault),
       clash ? "Choisis un nom qui commence autrement : mets, par exemple, l'initiale de ton nom de famille "
               "devant ton prénom."_cp
             : "Ecris ton nom avec des lettres seulement."});
  return false;
}

bool AcceptFromTeacher(Machine& m, const NoticeLook& look, std::optional<NameFault> fault) {
  if (fault)
    ShowWarning(m, look, {"Ce texte ne peut pas être enregistré."_cp, Reason(*fault), "Choisissez-en un autre."});
  return !fault;
}

}  // namespace

std::string PupilName(std::string_view typed) { return Upper(WithoutAccents(typed)); }

bool IsSamePupil(std::string_view kept, std::string_view name) { return PupilName(kept) == PupilName(name); }

bool ReadsBack(std::string_view text) {
  return !text.empty() && !text.starts_with(' ') &&
         std::ranges::none_of(text, [](char c) { return Code(c) < ' ' || c == ',' || c == '"'; });
}

std::optional<NameFault> FaultOf(std::string_view name, const FileNaming& naming) {
  if (!ReadsBack(name)) return NameFault::DoesNotReadBack;
  const std::string file = naming.file_of(name);
  // One dot is allowed, for an extension. If `file_of` adds ".X", the name "A.B" gives "A.B.X",
  // with two, and is refused.
  if (!IsPlainFileName(file) || std::ranges::count(file, '.') > 1) return NameFault::NotAFileName;
  const auto is_the_file = [&](const std::string& other) { return EqualIgnoringCase(other, file); };
  if (std::ranges::any_of(naming.reserved, is_the_file)) return NameFault::Reserved;
  // `others` holds names, so each goes through `file_of` first, while `reserved` already holds
  // file names. Two different names clash when they lead to the same file, whatever the case of
  // its letters.
  if (std::ranges::any_of(naming.others, is_the_file, naming.file_of)) return NameFault::Taken;
  return std::nullopt;
}

bool AcceptPupilName(Machine& m, const Notices& notices, std::string_view name) {
  return AcceptFromPupil(m, notices.pupil, FaultOf(name));
}

bool AcceptPupilName(Machine& m, const Notices& notices, std::string_view name, const FileNaming& naming) {
  return AcceptFromPupil(m, notices.pupil, FaultOf(name, naming));
}

bool AcceptText(Machine& m, const Notices& notices, std::string_view text) {
  return AcceptFromTeacher(m, notices.teacher, FaultOf(text));
}

bool AcceptTitle(Machine& m, const Notices& notices, std::string_view title, const FileNaming& naming) {
  return AcceptFromTeacher(m, notices.teacher, FaultOf(title, naming));
}

std::string OutlivedSpelling(const Folder& files, std::string_view pattern, const std::string& name,
                             const std::function<std::string(std::string_view)>& file_of) {
  // A card's first item is its pupil's name; a card that cannot be read is nobody's.
  const auto owner = [&](const std::string& file) -> std::optional<std::string> {
    try {
      return ItemReader(file, files.ReadBytes(file)).String();
    } catch (const RunFailure&) {
      return std::nullopt;
    }
  };
  // The file named after the name may be another pupil's, whose name begins with the same letters.
  if (const std::string own = file_of(name); files.Exists(own)) {
    const std::optional<std::string> kept = owner(own);
    // The card already sits where `name` leads, so `name` will do even if the card spells it
    // otherwise.
    if (kept && IsSamePupil(*kept, name)) return name;
  }
  for (const std::string& file : files.List(pattern)) {
    const std::optional<std::string> kept = owner(file);
    // The spelling must lead back to this very file, so a copy under another file name is passed
    // over. For ZOE, a card that keeps "ZOé" counts only if it is the file that `file_of` gives
    // for "ZOé".
    if (kept && IsSamePupil(*kept, name) && EqualIgnoringCase(file_of(*kept), file)) return *kept;
  }
  return name;
}

std::vector<std::string> ReadNameList(Folder& files, std::string_view file, int most) {
  // The count comes first and says how many names to take. `SaveNameList` writes in the same order
  // but checks no limit, so its caller keeps the list within the `most` used here.
  return files.Read(file, [&](ItemReader& items) { return items.Strings(items.Integer(0, most)); });
}

void SaveNameList(Folder& files, std::string_view file, const std::vector<std::string>& names) {
  ItemWriter items;
  items.PrintNumber(Count(names));
  for (const std::string& name : names) items.WriteString(name);
  files.Save(file, items);
}

}  // namespace preau
