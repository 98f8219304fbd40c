/*
 * Holds the fixed table of endings and homophones and looks it up by set number. A number n from 1
 * to 51 reads row n - 1: the row's entries become the choices offered at a gap, and its category
 * is the heading under which errors in that set are counted for the teacher. The table is a
 * compile-time constant, so the two lookups share no changing state and can be called in any
 * order.
 */
#include "dictation/ending_sets.h"

#include <array>

#include "toolkit/platform/text.h"

namespace preau::dictation {
namespace {

struct NamedSet {
  // Padded with spaces to eight characters, which keeps the categories equally wide in a listing.
  // "nf.en ée" comes to eight only when é counts as one character.
  std::string_view category;
  // One string for the whole set, split on commas by BuiltInSet, so an entry cannot itself contain
  // a comma. Order matters: AskGap compares the position of the pupil's choice with the position
  // of the right entry.
  std::string_view entries;
};

// Texts and cards refer to sets and entries by position: nothing here may move.
constexpr std::array<NamedSet, kLastNamedSet> kSets = {{
    {"acc.noms", "s,rien"},                                   // 1
    {"acc.noms", "s,x,rien"},                                 // 2
    {"acc.noms", "s,x,aux,als,rien"},                         // 3
    {"acc.verb", "s,x,ds,ts,t,d"},                            // 4
    {"imparf  ", "ais,ait,ions,iez,aient"},                   // 5
    {"acc.verb", "e,es,s,t,ons,ez,ent"},                      // 6
    {"acc.verb", "e,es,s,t,ons,ez,ent"},                      // 7
    {"acc.verb", "e,es,s,t,ons,ez,ent"},                      // 8
    {"pas.simp", "a,it,ut,èrent,irent,urent,int,inrent"_cp},  // 9
    {"futur   ", "rai,ras,ra,rons,rez,ront"},                 // 10
    {"acc.adj ", "e,es,s,rien"},                              // 11
    {"acc.adj ", "e,es,s,x,rien"},                            // 12
    {"acc.adj ", "e,es,s,x,aux,rien"},                        // 13
    {"fin en i", "i,ie,is,it"},                               // 14
    {"fin en u", "u,ue,us,ut"},                               // 15
    {"nf.en ée"_cp, "é,és,ée,ées"_cp},                        // 16
    {"é ou er "_cp, "é,er"_cp},                               // 17
    {"pp - inf", "é,és,ée,ées,er"_cp},                        // 18
    {"adverbe ", "s,es,ent,rien"},                            // 19
    {"        ", ""},                                         // 20
    {" a - à  "_cp, "a,à"_cp},                                // 21
    {" ai-est ", "ai,es,est,et"},                             // 22
    {"c' - s' ", "c',s'"},                                    // 23
    {"ce - se ", "ce,se"},                                    // 24
    {"cetcette", "cet,cette"},                                // 25
    {"ces-ses ", "ces,ses"},                                  // 26
    {" d'en   ", "dans,d'en"},                                // 27
    {"elle (s)", "elle,elles"},                               // 28
    {"il -ils ", "il,ils"},                                   // 29
    {"la -l'a ", "la,l'a,là"_cp},                             // 30
    {"leur(s) ", "leur,leurs"},                               // 31
    {"ma - m'a", "ma,m'a"},                                   // 32
    {"ni - n'y", "ni,n'y"},                                   // 33
    {"on - ont", "on,ont"},                                   // 34
    {"on n'   ", "on,on n'"},                                 // 35
    {" ou - où"_cp, "ou,où"_cp},                              // 36
    {"peu(t-x)", "peu,peut,peux"},                            // 37
    {" qu'en  ", "quand,quant,qu'en"},                        // 38
    {"  quel  ", "quel,quels,quelle,quelles"},                // 39
    {" s'en   ", "sans,s'en"},                                // 40
    {"si - s'y", "si,s'y"},                                   // 41
    {"son-sont", "son,sont"},                                 // 42
    {"tou(s-t)", "tous,tout"},                                // 43
    {"toute(s)", "toute,toutes"},                             // 44
    {"qu'elle ", "quelle,qu'elle,quelles,qu'elles"},          // 45
    {" c - ç  "_cp, "c,ç"_cp},                                // 46
    {"est - et", "est,et"},                                   // 47
    {"        ", ""},                                         // 48
    {"        ", ""},                                         // 49
    {"quelque ", "quelque,quelques"},                         // 50
    {" au-aux ", "au,aux"},                                   // 51
}};

}  // namespace

// Set 16 reads row 15 and gives é, és, ée, ées. Numbers from 52 up have no row and give an empty
// set, which covers those that a text brings with it. There is no such answer below the range: for
// 0, `at` throws std::out_of_range.
EndingSet BuiltInSet(int set) { return set <= kLastNamedSet ? Split(kSets.at(set - 1).entries, ',') : EndingSet{}; }

// Unlike BuiltInSet, this has no answer above 51: `at` throws, so a caller must stop at
// kLastNamedSet, as ListCategories does. The view points into the constant table and stays valid
// for the whole run.
std::string_view CategoryName(int set) { return kSets.at(set - 1).category; }

}  // namespace preau::dictation
