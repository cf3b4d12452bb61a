--------------------------------------------------------
--  File created - Thursday-December-17-2026
--------------------------------------------------------
SET DEFINE OFF;
REM INSERTING into SALES.CUSTOMERS
SET DEFINE OFF;
Insert into SALES.CUSTOMERS (CUSTOMER_ID,CUST_NAME,CUST_TYPE,CREDIT_LIMIT,CREATED_AT,NOTES) values ('1','Acme & Sons','R','1500',to_timestamp('01-MAR-19 10.15.00.000000000 AM','DD-MON-RR HH.MI.SSXFF AM'),null);
Insert into SALES.CUSTOMERS (CUSTOMER_ID,CUST_NAME,CUST_TYPE,CREDIT_LIMIT,CREATED_AT,NOTES) values ('2','O''Brien Ltd.','W','0',to_timestamp('11-APR-19 12.00.00.000000000 PM','DD-MON-RR HH.MI.SSXFF AM'),'multi
line note; with a semicolon');
Insert into SALES.CUSTOMERS (CUSTOMER_ID,CUST_NAME,CUST_TYPE,CREDIT_LIMIT,CREATED_AT,NOTES) values ('3','Müller GmbH','G','-12.5',to_timestamp('29-FEB-20 11.59.59.999000000 PM','DD-MON-RR HH.MI.SSXFF AM'),q'[it's "quoted"]');
REM INSERTING into SALES.ORDERS
SET DEFINE OFF;
Insert into SALES.ORDERS (ORDER_ID,CUSTOMER_ID,ORDER_DATE,STATUS,TOTAL,CHANNEL) values ('100341','1',to_date('05-JAN-20','DD-MON-RR'),'NEW','99.9','WEB');
Insert into SALES.ORDERS (ORDER_ID,CUSTOMER_ID,ORDER_DATE,STATUS,TOTAL,CHANNEL) values ('100342','2',to_date('06-JAN-20','DD-MON-RR'),'HOLD',null,null);
--------------------------------------------------------
--  DDL for Index CUSTOMERS_PK
--------------------------------------------------------

  CREATE UNIQUE INDEX "SALES"."CUSTOMERS_PK" ON "SALES"."CUSTOMERS" ("CUSTOMER_ID")
  PCTFREE 10 INITRANS 2 MAXTRANS 255 COMPUTE STATISTICS
  TABLESPACE "SALES_IDX" ;
--------------------------------------------------------
--  Constraints for Table CUSTOMERS
--------------------------------------------------------

  ALTER TABLE "SALES"."CUSTOMERS" MODIFY ("CUST_NAME" NOT NULL ENABLE);
  ALTER TABLE "SALES"."CUSTOMERS" ADD CONSTRAINT "CUSTOMERS_PK" PRIMARY KEY ("CUSTOMER_ID")
  USING INDEX PCTFREE 10 INITRANS 2 MAXTRANS 255 COMPUTE STATISTICS
  TABLESPACE "SALES_IDX"  ENABLE;
--------------------------------------------------------
--  Ref Constraints for Table ORDERS
--------------------------------------------------------

  ALTER TABLE "SALES"."ORDERS" ADD CONSTRAINT "ORDERS_CUST_FK" FOREIGN KEY ("CUSTOMER_ID")
	  REFERENCES "SALES"."CUSTOMERS" ("CUSTOMER_ID") ON DELETE CASCADE ENABLE;
--------------------------------------------------------
--  DDL for Trigger ORDERS_BI
--------------------------------------------------------

  CREATE OR REPLACE TRIGGER "SALES"."ORDERS_BI"
  BEFORE INSERT ON orders FOR EACH ROW
BEGIN
  IF :new.order_id IS NULL THEN
    SELECT order_seq.NEXTVAL INTO :new.order_id FROM dual;
  END IF;
END;
/
ALTER TRIGGER "SALES"."ORDERS_BI" ENABLE;
COMMIT;
