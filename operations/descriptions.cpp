/*
 * Supplies the two lines of French text that describe a prepared operation, looked up by its kind.
 * Kinds count from 0 while the numbers at the ends of the rows count from 1, so kind 0 is the row
 * marked 1. Rows come in four blocks of 26, for addition, subtraction, multiplication and
 * division, which start at kinds 0, 26, 52 and 78. The grid places its cells by the same numbers,
 * so moving a row would put its text under another cell. Text that fits on one line goes in the
 * second field and leaves the first empty.
 */
#include <array>

#include "operations/kinds.h"
#include "toolkit/platform/cp437.h"

namespace preau::operations {
namespace {

// clang-format off
constexpr std::array<Description, kKindCount> kDescriptions = {{
    {"", " TABLES d'addition +2 +3 +4 mélangées (1)"_cp},  // 1
    {"", " TABLES d'addition +4 +5 +6 mélangées (1)"_cp},  // 2
    {"", " TABLES d'addition +7 +8 +9 mélangées (1)"_cp},  // 3
    {"", " TABLES d'addition +3 à +9 mélangées (1) "_cp},  // 4
    {"", " TABLES d'addition +10 à +50 mélangées(1)"_cp},  // 5
    {"", " TABLES d'addition +50 à +90 mélangées(1)"_cp},  // 6
    {"", " TABLES d'addition +20 à +90 mélangées(1)"_cp},  // 7
    {"", " ADDITIONS de 3 nombres de 1 chiffre (1) "},  // 8
    {"", " ADDITIONS de 4 nombres de 1 chiffre (2) "},  // 9
    {" ADDITIONS de 1 nombre de 2 chiffres ", "   et de 1 nombre de 1 chiffre (1)   "},  // 10
    {" ADDITIONS de 2 nombres de 2 chiffres ", "            sans retenue (2)          "},  // 11
    {" ADDITIONS de 2 nombres de 2 chiffres ", "       avec retenue possible (2)      "},  // 12
    {" ADDITIONS de 1 nombre de 3 chiffres ", "   et de 1 nombre de 1 chiffre (2)   "},  // 13
    {" ADDITIONS de 1 nombre de 3 chiffres ", "   et de 1 nombre de 2 chiffres (4)  "},  // 14
    {" ADDITIONS de 2 nombres de 3 chiffres ", "                 (4)                  "},  // 15
    {" TABLES d'addition +100 à +500 mélangées "_cp, "                  (2)                    "},  // 16
    {" TABLES d'addition +500 à +900 mélangées "_cp, "                  (2)                    "},  // 17
    {" TABLES d'addition +200 à +900 mélangées "_cp, "                  (2)                    "},  // 18
    {" ADDITIONS d'un nombre décimal de 2 ch. "_cp, " et d'un nombre entier de 1 chiffre (2) "},  // 19
    {" ADDITIONS d'un nombre décimal de 3 ch. "_cp, " et d'un nombre entier de 1 chiffre (3) "},  // 20
    {" ADDITIONS de 2 nombres décimaux de "_cp, "    2 chiffres sans retenue (3)     "},  // 21
    {" ADDITIONS de 2 nombres décimaux de   "_cp, " 2 chiffres avec retenue possible (3) "},  // 22
    {" ADDITIONS d'un nombre décimal de 3 ch.  "_cp, " et d'un nombre décimal de 2 chiffres (4)"_cp},  // 23
    {" ADDITIONS de 3 nombres : entiers et ", "       décimaux mélangés (4)         "_cp},  // 24
    {" ADDITIONS de 4 nombres entiers de ", " 2 chiffres : 10, 20, 30, etc. (3) "},  // 25
    {" ADDITIONS de 4 nombres entiers de ", "       1 ou 2 chiffres (5)         "},  // 26

    {" TABLES de soustraction -2 -3 -4 ", "         mélangées (1)           "_cp},  // 27
    {" TABLES de soustraction -4 -5 -6 ", "         mélangées (1)           "_cp},  // 28
    {" TABLES de soustraction -7 -8 -9 ", "         mélangées (1)           "_cp},  // 29
    {" TABLES de soustraction -3 à -9 "_cp, "         mélangées (1)          "_cp},  // 30
    {" TABLES de soustraction -10 à -50 "_cp, "         mélangées (1)            "_cp},  // 31
    {" TABLES de soustraction -50 à -90 "_cp, "         mélangées (1)            "_cp},  // 32
    {" TABLES de soustraction -20 à -90 "_cp, "         mélangées (1)            "_cp},  // 33
    {" DIFFERENCE entre un nombre entier de  ", " dizaines et un entier de 1 chiffre (1)"},  // 34
    {" DIFFERENCE entre un nombre entier de   ", " centaines et un entier de 1 chiffre (2)"},  // 35
    {" DIFF. entre un entier de 2 chiffres et  ", " un entier de 1 chiffre, sans retenue (2)"},  // 36
    {" DIFF. entre un entier de 2 chiff. et un", " entier de 1 chiff. retenue possible (2)"},  // 37
    {" DIFF. entre un entier de 3 chiffres et", "      un entier de 1 chiffre (3)       "},  // 38
    {" DIFFERENCE entre 2 entiers de 2 chiff. ", "            sans retenue (2)            "},  // 39
    {" DIFFERENCE entre 2 entiers de 2 chiff.", "           retenue possible (2)        "},  // 40
    {" DIFF. entre un entier de 3 chiffres ", "     et un entier de 2 chiffres (3)  "},  // 41
    {" DIF. entre un nombre à virgule (1 chiff."_cp, "    décimal) et un entier de 1 chiff.(3) "_cp},  // 42
    {" DIF. entre un nombre à virgule (1 chiff."_cp, "    décimal) et un entier de 1 chiff.(3) "_cp},  // 43
    {" DIFF. entre un entier de 1 chif. et un ", " nombre à virgule (1 chiffre décimal)(4)"_cp},  // 44
    {" DIFF. entre un entier de 2 chiff. et un", " nombre à virgule (1 chiffre décimal)(4)"_cp},  // 45
    {" DIFFERENCE entre 2 nombres à virgule "_cp, "       (1 chiffre décimal)  (3)       "_cp},  // 46
    {" DIFFERENCE entre 2 nombres à virgule "_cp, "       (1 chiffre décimal)  (4)       "_cp},  // 47
    {" DIF. entre un entier de 3 chif. et un  ", " nombre à virgule (1 chiffre décimal)(5)"_cp},  // 48
    {" DIF. entre un entier de 1 chif. et un  ", " nombre à virgule (2 chiff. décimaux)(4)"_cp},  // 49
    {" DIFFERENCE entre 2 nombres à virgule "_cp, " (1 et 2 chiffres décimaux)  (5)      "_cp},  // 50
    {" DIFFERENCE entre 2 nombres à virgule "_cp, "      ( 2 chiffres décimaux)  (5)     "_cp},  // 51
    {" DIFF. entre un entier de 1 chif. et un", " nombre à virgule (3 chif. décimaux)(5)"_cp},  // 52

    {"", " TABLE de multiplication  x 2 (1) "},  // 53
    {"", " TABLE de multiplication  x 3 (1) "},  // 54
    {"", " TABLE de multiplication  x 4 (1) "},  // 55
    {"", " TABLE de multiplication  x 5 (1) "},  // 56
    {"", " TABLE de multiplication  x 6 (1) "},  // 57
    {"", " TABLE de multiplication  x 7 (1) "},  // 58
    {"", " TABLE de multiplication  x 8 (1) "},  // 59
    {"", " TABLE de multiplication  x 9 (1) "},  // 60
    {" TABLES de multiplication (1) ", "   x 3  à  x 9 mélangées      "_cp},  // 61
    {" MULTIPLICATION d'un entier de ", "       2 chiffres par 10  (1)  "},  // 62
    {" MULTIPLICATION d'un entier de ", "       2 chiffres par 100  (1) "},  // 63
    {" MULTIPLICATION d'un entier de ", "      2 chiffres par 1000  (1) "},  // 64
    {" MULTIPLICATION d'un entier de", "       2 chiffres par 2   (2) "},  // 65
    {" x 5 c'est x 10  puis : 2       (3) ", " Ex: 25x5 --> 25x10=250   250:2=125 "},  // 66
    {" x 4 c'est x 2   puis x 2    (3) ", " Ex: 25x4 --> 25x2=50   50x2=100 "},  // 67
    {" Ex : 25x11 -> 2+5=7. On met le 7 entre", " le 2 et le 5. Ce qui donne 275.   (4) "},  // 68
    {" 25x9 c'est 25x10=250  puis 250-25=225 ", "              (5)                      "},  // 69
    {" MULTIPLICATION d'un nombre à virgule "_cp, "  avec 1 chiffre décimal par 10  (2)  "_cp},  // 70
    {" MULTIPLICATION d'un nombre à virgule "_cp, "    avec 1 chiffre décimal par 100 (2)"_cp},  // 71
    {" MULTIPLICATION d'un nombre à virgule "_cp, "   avec 1 chiffre décimal par 1000 (3)"_cp},  // 72
    {" MULTIPLICATION d'un nombre à virgule "_cp, "     avec 1 chiffre décimal par 2  (3)"_cp},  // 73
    {" x 5 c'est x 10  puis : 2        (5) ", " Ex: 2,5x5 --> 2,5x10=25   25:2=12,5 "},  // 74
    {" x 4 c'est x 2   puis x 2            ", " Ex: 2,5x4 --> 2,5x2=5   5x2=10  (4) "},  // 75
    {" x 25 c'est x 100  puis : 4       (5)  ", " Ex: 1,2x25 --> 1,2x100=120   120:4=30 "},  // 76
    {" Ex : 2,5x11 -> 2+5=7. On met le 7 entre", " le 2 et le 5. Ce qui donne 27,5.   (5) "},  // 77
    {" 2,5 x 9   c'est   2,5 x 10 = 25 ", "       puis 25 - 2,5 = 22,5  (5) "},  // 78

    {"", " TABLE de division : 2 (1) "},  // 79
    {"", " TABLE de division : 3 (1) "},  // 80
    {"", " TABLE de division : 4 (1) "},  // 81
    {"", " TABLE de division : 5 (1) "},  // 82
    {"", " TABLE de division : 6 (1) "},  // 83
    {"", " TABLE de division : 7 (1) "},  // 84
    {"", " TABLE de division : 8 (1) "},  // 85
    {"", " TABLE de division : 9 (1) "},  // 86
    {" TABLES de division     ", "  :3 à :9 mélangées (1) "_cp},  // 87
    {" DIVISION par 2 d'un nombre     ", " pair de 2 chiffres maximum (1) "},  // 88
    {" DIVISION par 2 d'un nombre pair ou ", "   impair de 2 chiffres maximum (2) "},  // 89
    {" DIVISION par 2 d'un nombre     ", " pair de 3 chiffres maximum (2) "},  // 90
    {" DIVISION par 2 d'un nombre pair ou ", "       impair de 3 chiffres   (3)   "},  // 91
    {" DIVISION par 4 d'un multiple de 4 ", "           de 2 chiffres      (2)  "},  // 92
    {" DIVISION par 4 d'un nombre  ", "     pair de 2 chiffres  (3) "},  // 93
    {" DIVISION par 4 d'un nombre pair ou ", "        impair de 2 chiffres    (4) "},  // 94
    {" DIVISION par 4 d'un multiple de 4 ", "         de 3 chiffres       (3)   "},  // 95
    {" DIVISION par 4 d'un entier ", "     pair de 3 chiffres  (4)"},  // 96
    {" DIVISION par 5 d'un nombre ", "     pair de 2 chiffres  (4)"},  // 97
    {" DIVISION par 5 d'un entier ", "        de 2 chiffres   (5) "},  // 98
    {" DIVISION par 10 d'un entier   ", "    de 2 chiffres maximum  (2) "},  // 99
    {" DIVISION par 100 d'un entier  ", "    de 3 chiffres maximum  (2) "},  // 100
    {" DIVISION par 1000 d'un entier   ", "     de 4 chiffres maximum   (3) "},  // 101
    {" DIVISION par 10 d'un nombre       ", " à virgule à 1 chiffre décimal (3) "_cp},  // 102
    {" DIVISION par 100 d'un nombre       ", " à virgule  à 1 chiffre décimal (4) "_cp},  // 103
    {" DIVISION par 1000 d'un nombre       ", "  à virgule à 1 chiffre décimal  (5) "_cp},  // 104
}};
// clang-format on

}  // namespace

// The checked access throws std::out_of_range for a kind outside the table, and a negative one
// ends the same way, since it turns into a huge index. The row marked 27 is therefore asked for as
// 26.
Description DescriptionOf(int kind) { return kDescriptions.at(kind); }

}  // namespace preau::operations
