// The help file "poker.hlp": a contents topic and one topic for each help context the program
// asks for (dialogs, menus and the games), in the stand-in's text format (platform/README.md).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/packmaker/content/Content.h"

namespace packmaker {
namespace {

// Holds the help texts as a table in code and writes them out as one plain text file.
// WriteHelpFile walks the table from HelpTopics in order, builds the whole file in a string and
// writes it in one go. Each entry becomes a heading line, made from its context number and title,
// followed by its text. The number ties a topic to the place in the program that asks for it, so
// changing one breaks that link while the title can be reworded freely.
struct HelpTopic {
    int context;  // 0: the contents
    const char* title;
    const char* text;
};

// The table is built on the first call and then kept, so the returned reference stays valid for
// later callers. Entries are written in the order they have here. Nothing checks for duplicate
// context numbers, so a new topic needs a number that isn't in the list yet.
const std::vector<HelpTopic>& HelpTopics() {
    static const std::vector<HelpTopic> topics = {
        {0, "Kelvo Poker Help", "Choose a topic from the Help menu, or press Help in any panel."},
        {1, "Help on Poker", "Every hand is played for the pot. The best hand at the showdown wins,\n"
                             "or the last player left when everyone else folds."},
        {8, "Controls", "Card Speed sets how fast cards are dealt and how long the players pause.\n"
                        "Attitude sets how often the characters talk; 0 keeps them quiet."},
        {17, "Reset Player", "Pick a player and press OK to start that player over with fresh money."},
        {39, "Choosing Seats", "Click a seat to choose who sits there, or leave it empty."},
        {51, "Tournaments", "Everyone starts with the buy-in; the richest player after the last hand wins."},
        {70, "Money Matters", "Your cash comes to the table with you; the bank keeps the rest.\n"
                              "Visit the ATM to move money or take a loan."},
        {71, "The ATM", "Deposit, withdraw, borrow and repay. Loans must be repaid before you leave."},
        {78, "Texas Hold'em", "Two cards in the hole and five on the board; the best five of seven win."},
        {79, "Omaha Hold'em", "Four hole cards; use exactly two of them with three of the board."},
        {80, "Omaha Hold'em Hi-Lo", "Omaha with the pot split between the best high and the best low\n"
                                    "of eight or better."},
        {81, "7 Card Stud", "Three cards down, four up, one at a time, with a betting round on each."},
        {82, "7 Card Stud Hi-Lo", "7 Card Stud with the pot split between the best high and low hands."},
        {83, "5 Card Draw", "Five cards down, one round of betting, a draw of up to five, and a last round."},
        {84, "5 Card Draw Lowball", "Draw poker where the lowest hand wins; aces are low."},
        {85, "5 Card Draw Jacks or Better", "Draw poker where a pair of jacks or better is needed to open."},
        {86, "5 Card Stud", "One card down and four up, with a betting round after each up card."},
        {87, "Baseball", "Seven card stud with threes and nines wild; a four dealt up earns another card,\n"
                         "a three dealt up must match the pot or fold."},
        {88, "High Chicago", "Seven card stud; the highest spade in the hole takes half the pot."},
        {89, "The Bitch", "Seven card stud; a queen of spades dealt face up ends the hand and it is dealt again."},
        {90, "Murder", "Seven card stud with the queen of spades wild in the hole."},
        {91, "Pass the Trash", "Seven cards each; pass three to your neighbour, then play for high and low."},
        {92, "Cincinnati", "Four hole cards and four board cards; one board card decides who splits the pot."},
        {93, "Criss Cross", "Four hole cards and five board cards in a cross; declare high, low or both."},
        {94, "Dealer's Choice", "The dealer picks the game for each hand."},
        {115, "Betting", "Fold, check, call, bet or raise when it is your turn."},
        {117, "Bet Amount", "Set the amount of your bet or raise with the arrows and press OK."},
        {119, "Network 5 Card Draw", "5 Card Draw against other people over the network."},
    };
    return topics;
}

}  // namespace

bool WriteHelpFile(const std::string& path) {
    // This header must stay the first line, so the topics are appended after it.
    std::string out = "ZARN HELP 1\n";
    for (const HelpTopic& topic : HelpTopics()) {
        // Context 0 gets the word contents and no number. Context 78 gives the heading "topic 78
        // Texas Hold'em".
        out += topic.context == 0 ? std::string("contents ") : "topic " + std::to_string(topic.context) + " ";
        out += topic.title;
        out += "\n";
        // The text goes out unchanged, so a newline inside it simply starts another line of the
        // same topic. Nothing is escaped or marked, so a text line should not itself begin like a
        // heading.
        out += topic.text;
        out += "\n";
    }
    // Binary mode keeps each newline a single byte on Windows too, so the file is the same on
    // every platform. An existing file is replaced; a folder that doesn't exist makes the open
    // fail, since none is created here.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Closing comes before the test of ok, so a failed write doesn't leave the file open.
    return std::fclose(file) == 0 && ok;
}

}  // namespace packmaker
