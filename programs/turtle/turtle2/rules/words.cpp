/*
 * Splits a command file into blank-separated words, echoing each as it is read; the path overload
 * refuses, before any reading, a file it cannot open or that RegularFileStream marks too large.
 */
#include "words.h"

#include "byte_order_mark.h"
#include "regular_file.h"

Words ReadWords(std::istream& in, std::ostream& echo, int max) {
    Words words;
    std::string word;
    SkipByteOrderMark(in);
    // Blanks, tabs, CR and LF all part words: every kind of line end reads alike.
    while (in >> word) {
        words.push_back(word);
        echo << word << ' ';
        // The word that reaches max is kept, so at most max words come back.
        if (static_cast<int>(words.size()) >= max) {
            echo << "Le ficher est trop grand" << std::endl;
            return words;
        }
    }
    echo << std::endl;
    return words;
}

Words ReadWords(const std::string& path, std::ostream& echo, int max) {
    RegularFileStream file(path, kMaxCommandFileBytes);
    if (file.Refusal() == FileRefusal::TooLarge) {
        echo << "Le ficher est trop grand" << std::endl;
        return {};
    }
    if (!file) {
        echo << std::endl;
        return {};
    }
    return ReadWords(file, echo, max);
}
