/*
 * Hands a question to the game that matches its type and returns that game's outcome unchanged.
 * Several types may share one game, which receives the whole question and can read the type from
 * it.
 */
#include "wordquiz/games/games.h"

namespace preau::wordquiz {

Outcome PlayGame(Machine& m, Play& play, const Question& question) {
  using enum QuestionType;
  // There is no default, so a compiler that checks enumerations can point out a type added without
  // a case.
  switch (question.type) {
    case Recapitulation:
    case OneTooMany:
    case OneAnswer:
    case SeveralAnswers: return KRVJ03(m, play, question);
    case Hangman: return KRVJ05(m, play, question);
    case MixedLetters: return KRVJ07(m, play, question);
    case VerticalLeft:
    case VerticalRight: return KRVJ08(m, play, question);
    case MentalCalc: return PlayMentalCalc(m, play, question);
    case Scratch: return PlayScratch(m, play, question);
    case MusicCode: return PlayMusicCode(m, play, question);
    case SecretMessage: return PlaySecretMessage(m, play, question);
    case LetterGrid: return PlayLetterGrid(m, play, question);
    case BlinkingLetters: return PlayBlinkingLetters(m, play, question);
    case Segments: return PlaySegments(m, play, question);
    case MixedSyllables: return PlayMixedSyllables(m, play, question);
    case Morse: return PlayMorse(m, play, question);
    case Zigzag: return PlayZigzag(m, play, question);
    case CatchLetters: return PlayCatchLetters(m, play, question);
    case Framing: return PlayFraming(m, play, question);
    case Typing: return PlayTyping(m, play, question);
    case Sieve: return PlaySieve(m, play, question);
    case SlicedWord: return PlaySlicedWord(m, play, question);
  }
  // Keeps a value that no case handles from running off the end of the function, which would be
  // undefined behaviour.
  return Outcome::Over;
}

}  // namespace preau::wordquiz
