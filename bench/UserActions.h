#pragma once

#include <QAbstractButton>
#include <QLatin1String>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>

// What the benchmarks drive the program's windows with, as a user would: the people they enter and
// the buttons they click.
namespace velmora::bench {

struct Person {
    const char* name;
    bool male;
    const char* day;
    const char* month;
    const char* year;
};

// Every Kua number, both sexes, births in January and February (the year before counts), the
// first and last years of the lists, and a long name with letters beyond the reading file's code page.
constexpr std::array<Person, 12> People{{
    {"Mary Smith", false, "14", "July", "1984"},
    {"John Carter", true, "1", "January", "1900"},
    {"Ana", false, "29", "February", "2000"},
    {"Wei Zhang", true, "31", "December", "2050"},
    {"Olusegun Adebayo-Okonkwo Jr.", true, "3", "March", "1969"},
    {"Zoë Ångström", false, "30", "November", "1937"},
    {"Léa", false, "15", "February", "1951"},
    {"Tom", true, "8", "August", "1923"},
    {"Jo", true, "22", "May", "1999"},
    {"Siobhán Ní Bhriain", false, "17", "October", "1975"},
    {"Ravi", true, "5", "June", "2012"},
    {"Kim", false, "11", "April", "1946"},
}};

// The button of that name in the window; the benchmark ends at once if there is none.
inline QAbstractButton* Button(QWidget* window, const char* name) {
    auto* button = window ? window->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
    if (!button) {
        std::fprintf(stderr, "no %s\n", name);
        std::exit(1);
    }
    return button;
}

} // namespace velmora::bench
