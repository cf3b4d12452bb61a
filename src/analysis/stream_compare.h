// Stream comparison: two texts compared character by character after a
// normalisation that ignores layout and letter case, with a report of each
// place where they part ways (lines around it in both texts, a caret under
// the position). The formatter's verification uses it to show where its
// output departs from the input.
#ifndef ZK7_ANALYSIS_STREAM_COMPARE_H
#define ZK7_ANALYSIS_STREAM_COMPARE_H

#include "rusk/rk_string.h"

class CStreamCompare {
 public:
  CStreamCompare();

  // The report of at most `max` differences; empty when the texts agree.
  ZK7NSRK::String FindDifferences(const ZK7NSRK::String& input, const ZK7NSRK::String& formatted, int max);
  ZK7NSRK::String check_file_differences(const char* input, const char* formatted, int max);

  // The lines around a position of a text, with a marker line under it.
  static ZK7NSRK::String ShowLocation(const char* text, unsigned long offset, int before, int after,
                                      ZK7NSRK::String note);

  // The next normalised character of the input and of the formatted text; 0 at the end.
  int get_ch1() { return get_ch(m_in); }
  int get_ch2() { return get_ch(m_out); }

 private:
  struct Reader {
    const char* start;
    const char* pos;
    const char* consumed;  // the character consumed last, null before the first
    bool word;
    int last;
    bool pending;
  };
  static int get_ch(Reader& r);
  static void start_reading(Reader& r, const char* text);
  void append_difference(ZK7NSRK::String& report, int number);

  Reader m_in;
  Reader m_out;
};

#endif
