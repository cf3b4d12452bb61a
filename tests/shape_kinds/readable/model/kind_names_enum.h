// The node kinds of the generator's fixture.
enum { RPN_Identifier = 40001, RPN_QName = 40002, RPN_DataType = 40003 };
