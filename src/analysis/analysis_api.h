// The numbered API functions of code analysis: SQL comparison and search on
// chunks, pieces and snippets.
#ifndef ZK7_ANALYSIS_ANALYSIS_API_H
#define ZK7_ANALYSIS_ANALYSIS_API_H

namespace ZK7NS {

// True for the functions Dispatch_analysis answers.
bool IsAnalysisFunction(int function);
// Runs one of them on its (checked) handle; text arguments in the call's width.
long Dispatch_analysis(int function, void* handle, long long a, long long b, int width);

}  // namespace ZK7NS

#endif
